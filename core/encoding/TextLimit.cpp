/*
 * Measures and cuts text by UTF-16 code units, the unit the radio's limits count; the UTF-8 cut
 * converts to UTF-16, cuts there and converts back.
 */
#include "core/encoding/TextLimit.h"

#include "core/Utf8.h"

namespace vorn {

std::size_t CountCodeUnits(std::string_view text) {
    return Utf8ToUtf16(text).size();
}

std::u16string CutToCodeUnits(std::u16string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::u16string(text);
    std::size_t keep = limit;
    // text[keep] exists because the size exceeds limit; units a, b, high, low cut at 3 keep just a
    // and b.
    const bool splitsPair = keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF &&
                            text[keep] >= 0xDC00 && text[keep] <= 0xDFFF;
    if (splitsPair) --keep;
    return std::u16string(text.substr(0, keep));
}

std::string CutToCodeUnits(std::string_view text, std::size_t limit) {
    return Utf16ToUtf8(CutToCodeUnits(Utf8ToUtf16(text), limit));
}

}  // namespace vorn
