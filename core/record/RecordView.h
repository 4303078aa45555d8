#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/CodeplugImage.h"
#include "core/record/Field.h"

namespace vorn {

// One record of a section, seen through its layout at an address of the working image. Numbered
// records are views at the address their section's addressing rule gives.
template <class Layout>
class RecordView {
public:
    RecordView(CodeplugImage& image, std::size_t address) : data_(image.data() + address) {
        assert(address + Layout::kSize <= kImageSize);
    }

    template <class F>
    auto Get() const {
        if constexpr (EncodedField<F>) {
            return F::CodecType::Read(F::Bytes(static_cast<const std::uint8_t*>(data_)));
        } else {
            return F::Get(data_);
        }
    }

    template <class F>
    void Set(std::string_view text) const requires EncodedField<F> {
        F::CodecType::Write(text, F::Bytes(data_));
    }

    template <class F>
    void Set(std::uint32_t value) const requires(!EncodedField<F>) {
        F::Set(data_, value);
    }

    template <class F>
    auto BytesOf() const {
        return F::Bytes(data_);
    }

    std::span<std::uint8_t, Layout::kSize> Bytes() const {
        return std::span<std::uint8_t, Layout::kSize>(data_, Layout::kSize);
    }

private:
    std::uint8_t* data_;
};

}  // namespace vorn
