/*
 * Gives a name's stored form by writing it into a zeroed name field and reading it back.
 */
#include "core/sections/contact/StoredName.h"

#include <array>
#include <cstdint>

#include "core/encoding/NameField.h"

namespace vorn {

std::string AsStoredName(std::string_view text) {
    std::array<std::uint8_t, kNameFieldSize> field{};
    WriteNameField(text, field);
    return ReadNameField(field);
}

}  // namespace vorn
