#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// Text limits on the radio count UTF-16 code units (a character outside the Basic Multilingual
// Plane counts two).
std::size_t CountCodeUnits(std::string_view text);

// The UTF-16 form of the text cut to at most `limit` code units. A cut that would split a
// surrogate pair drops the lone high surrogate, so no half character is ever kept.
std::u16string CutToCodeUnits(std::u16string_view text, std::size_t limit);

// The same cut for a UTF-8 text.
std::string CutToCodeUnits(std::string_view text, std::size_t limit);

}  // namespace vorn
