#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The name as a 28-byte name field keeps it (cut to 14 code units), so that a typed name is
// compared with the stored names in the form it will take.
std::string NameAsStored(std::string_view name);

// The message of a refused rename whose name another entry already carries.
inline constexpr const char* kExistNameKey = "IDS_EXIST_NAME";

}  // namespace vorn
