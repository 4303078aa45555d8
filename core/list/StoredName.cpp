/*
 * Runs the name through a zero-filled scratch field, written and then read back with the field's
 * cut and stop rules.
 */
#include "core/list/StoredName.h"

#include <array>
#include <cstdint>

#include "core/encoding/NameField.h"

namespace vorn {

std::string NameAsStored(std::string_view name) {
    std::array<std::uint8_t, kNameFieldSize> field{};
    WriteNameField(name, field);
    return ReadNameField(field);
}

}  // namespace vorn
