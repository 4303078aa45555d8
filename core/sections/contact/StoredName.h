#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The text as a name field would store it (cut to 14 code units), so that a typed name is
// compared with the stored names in the form it will take.
std::string AsStoredName(std::string_view text);

}  // namespace vorn
