/*
 * Reads and writes name fields stored as little-endian UTF-16 units, two bytes per unit.
 */
#include "core/encoding/NameField.h"

#include "core/Utf8.h"
#include "core/encoding/TextLimit.h"

#include <algorithm>

namespace vorn {

std::string ReadNameField(std::span<const std::uint8_t> field) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
        const auto unit = static_cast<char16_t>(field[i] | field[i + 1] << 8);
        // Either a 0000 or an FFFF unit ends the name, so zero-filled and erased fields both stop
        // there; an odd last byte is ignored.
        if (unit == 0x0000 || unit == 0xFFFF) break;
        units += unit;
    }
    return Utf16ToUtf8(units);
}

void WriteNameField(std::string_view text, std::span<std::uint8_t> field) {
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    const std::u16string units = CutToCodeUnits(Utf8ToUtf16(text), field.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        field[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

}  // namespace vorn
