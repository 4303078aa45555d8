#pragma once

#include <cstddef>

#include "core/CodeplugImage.h"
#include "core/record/Field.h"

namespace vorn {

// Reads one declared field of the record at address from an image that is not to be changed
// (dumps, list building): numbers as numbers, encoded fields as their text.
template <class F>
auto ReadField(const CodeplugImage& image, std::size_t address) {
    const std::uint8_t* record = image.data() + address;
    if constexpr (EncodedField<F>) {
        return F::CodecType::Read(F::Bytes(record));
    } else {
        return F::Get(record);
    }
}

}  // namespace vorn
