#pragma once

#include "core/CodeplugImage.h"

namespace vorn {

// The 64 three-byte codes every new image carries at 0x4580; no editor shows them.
void WriteFixedCodeTable(CodeplugImage& image);

}  // namespace vorn
