#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/CodeplugImage.h"
#include "core/record/Field.h"

namespace vorn {

// Throws std::out_of_range unless the record of `size` bytes at `address` lies inside the image.
// Checked in every build: a wrong address is a programming error that must not write elsewhere.
inline void CheckRecordAddress(std::size_t address, std::size_t size) {
    if (address > kImageSize || size > kImageSize - address) {
        throw std::out_of_range("record at " + std::to_string(address) + " of " +
                                std::to_string(size) + " bytes lies outside the image");
    }
}

// One record of a section, seen through its layout at an address of an image. Numbered records
// are views at the address their section's record array gives.
//
// Like a span, a view refers to bytes it does not own: the bytes' constness, not the view's,
// decides whether it writes. A view over a const image (ConstRecordView) has no setters.
template <class Layout, class Byte>
class BasicRecordView {
    static constexpr bool kWritable = !std::is_const_v<Byte>;
    using Image = std::conditional_t<kWritable, CodeplugImage, const CodeplugImage>;

public:
    BasicRecordView(Image& image, std::size_t address) : data_(image.data() + address) {
        CheckRecordAddress(address, Layout::kSize);
    }

    // A writable view is also a read-only one.
    operator BasicRecordView<Layout, const std::uint8_t>() const requires kWritable {
        return BasicRecordView<Layout, const std::uint8_t>(data_);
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
    void Set(std::string_view text) const requires(kWritable&& EncodedField<F>) {
        F::CodecType::Write(text, F::Bytes(data_));
    }

    template <class F>
    void Set(std::uint32_t value) const requires(kWritable && !EncodedField<F>) {
        F::Set(data_, value);
    }

    template <class F>
    auto BytesOf() const {
        return F::Bytes(data_);
    }

    std::span<Byte, Layout::kSize> Bytes() const {
        return std::span<Byte, Layout::kSize>(data_, Layout::kSize);
    }

private:
    friend class BasicRecordView<Layout, std::uint8_t>;
    explicit BasicRecordView(Byte* data) : data_(data) {}

    Byte* data_;
};

// A view that writes: over the working image. Records with rules derive from it.
template <class Layout>
class RecordView : public BasicRecordView<Layout, std::uint8_t> {
public:
    using BasicRecordView<Layout, std::uint8_t>::BasicRecordView;
};

// A view that only reads: over a const image (dumps, lists built for display).
template <class Layout>
using ConstRecordView = BasicRecordView<Layout, const std::uint8_t>;

}  // namespace vorn
