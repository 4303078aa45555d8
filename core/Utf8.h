#pragma once

#include <string>
#include <string_view>

namespace vorn {

// Texts in the core are UTF-8. Invalid sequences (a damaged file, a foreign code page) become
// U+FFFD so that every later step can trust the text.
std::string SanitizeUtf8(std::string_view bytes);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace vorn
