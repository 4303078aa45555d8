#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The text with its first "%s" replaced by the value (a file name, a model name).
inline std::string WithValue(std::string text, std::string_view value) {
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace vorn
