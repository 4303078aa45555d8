#pragma once

#include <string_view>

namespace vorn {

// The version the build was made as, e.g. "1.12".
std::string_view ProgramVersion();

}  // namespace vorn
