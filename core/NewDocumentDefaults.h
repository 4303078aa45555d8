#pragma once

#include <vector>

namespace vorn {

class CPcSoftwareDoc;

// One section's factory defaults.
struct SectionDefaults {
    const char* section;
    void (*write)(CPcSoftwareDoc& document);
};

// The sections of a new image in the order their defaults are written. Later sections may
// overwrite bytes an earlier one wrote, so the order is part of the image.
const std::vector<SectionDefaults>& NewDocumentSections();

}  // namespace vorn
