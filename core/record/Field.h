#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorn {

// One field of a fixed-size record: Size bytes at Offset, read as a little-endian number of which
// bits [Bit, Bit + Width) belong to the field. Bit 0 is the least significant bit of the byte at
// Offset. An inverted field stores the complement of its value (the radio's on/off bits where
// 0 means on). Fields wider than four bytes are byte strings and are reached through Bytes().
//
//   byte Offset        byte Offset+1
//   7 6 5 4 3 2 1 0    15 14 ... 8      <- bit numbers of the little-endian value
template <std::size_t Offset, std::size_t Size, unsigned Bit = 0, unsigned Width = Size * 8,
          bool Inverted = false>
struct Field {
    static_assert(Size >= 1, "a field holds at least one byte");
    static_assert(Width >= 1 && Bit + Width <= Size * 8, "the bits must lie inside the bytes");
    static_assert(Size <= 4 || (Bit == 0 && Width == Size * 8), "wide fields are whole bytes");

    static constexpr std::size_t kOffset = Offset;
    static constexpr std::size_t kSize = Size;
    static constexpr unsigned kBit = Bit;
    static constexpr unsigned kWidth = Width;
    static constexpr bool kInverted = Inverted;
    static constexpr bool kIsNumber = Size <= 4;
    static constexpr std::size_t kFirstBit = Offset * 8 + Bit;
    static constexpr std::size_t kEndBit = kFirstBit + Width;
    static constexpr std::uint32_t kMask =
        Width >= 32 ? 0xFFFFFFFFu : static_cast<std::uint32_t>((1ull << Width) - 1);

    static std::uint32_t Get(const std::uint8_t* record) {
        static_assert(kIsNumber, "read a wide field through Bytes()");
        const std::uint32_t value = (Load(record) >> Bit) & kMask;
        return Inverted ? (~value & kMask) : value;
    }

    // Writes the value's low Width bits; every other bit of the bytes keeps its value.
    static void Set(std::uint8_t* record, std::uint32_t value) {
        static_assert(kIsNumber, "write a wide field through Bytes()");
        const std::uint32_t stored = (Inverted ? ~value : value) & kMask;
        const std::uint32_t raw = (Load(record) & ~(kMask << Bit)) | (stored << Bit);
        for (std::size_t i = 0; i < Size; ++i) {
            record[Offset + i] = static_cast<std::uint8_t>(raw >> (8 * i));
        }
    }

    static std::span<std::uint8_t, Size> Bytes(std::uint8_t* record) {
        return std::span<std::uint8_t, Size>(record + Offset, Size);
    }
    static std::span<const std::uint8_t, Size> Bytes(const std::uint8_t* record) {
        return std::span<const std::uint8_t, Size>(record + Offset, Size);
    }

private:
    static std::uint32_t Load(const std::uint8_t* record) {
        std::uint32_t raw = 0;
        for (std::size_t i = 0; i < Size; ++i) {
            raw |= static_cast<std::uint32_t>(record[Offset + i]) << (8 * i);
        }
        return raw;
    }
};

// A one-bit switch; Flag<0x14, 7, true> is bit 7 of byte 0x14, stored inverted (0 = on).
template <std::size_t Offset, unsigned Bit, bool Inverted = false>
using Flag = Field<Offset, 1, Bit, 1, Inverted>;

// A field whose value is a text, converted by Codec:
//   static std::string Read(std::span<const std::uint8_t, Size>);
//   static void Write(std::string_view, std::span<std::uint8_t, Size>);
template <class Base, class Codec>
struct Encoded : Base {
    using CodecType = Codec;
};

template <class F>
concept EncodedField = requires {
    typename F::CodecType;
};

// Bits of a record that belong to the radio: declared so that the layout check sees every bit
// of the record. Nothing reads or writes them except when whole records move.
template <std::size_t Offset, std::size_t Size, unsigned Bit = 0, unsigned Width = Size * 8>
struct Reserved {
    static_assert(Width >= 1 && Bit + Width <= Size * 8, "the bits must lie inside the bytes");
    static constexpr std::size_t kOffset = Offset;
    static constexpr std::size_t kSize = Size;
    static constexpr std::size_t kFirstBit = Offset * 8 + Bit;
    static constexpr std::size_t kEndBit = kFirstBit + Width;
};

// The fields (or reserves) of one record, in image order, so that checks and tests can walk them.
template <class... Fields>
struct FieldList {
    static constexpr std::size_t kCount = sizeof...(Fields);

    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        (visit.template operator()<Fields>(), ...);
    }

    static constexpr bool FitIn([[maybe_unused]] std::size_t recordSize) {
        return ((Fields::kOffset + Fields::kSize <= recordSize) && ...);
    }

    static constexpr bool Disjoint() {
        constexpr std::size_t first[] = {Fields::kFirstBit..., 0};
        constexpr std::size_t end[] = {Fields::kEndBit..., 0};
        for (std::size_t i = 0; i < kCount; ++i) {
            for (std::size_t j = i + 1; j < kCount; ++j) {
                if (first[i] < end[j] && first[j] < end[i]) return false;
            }
        }
        return true;
    }

    // Adds one to uses[bit] for every bit of every member.
    template <std::size_t N>
    static constexpr void CountBits(std::array<int, N>& uses) {
        ((CountRange(uses, Fields::kFirstBit, Fields::kEndBit)), ...);
    }

private:
    template <std::size_t N>
    static constexpr void CountRange(std::array<int, N>& uses, std::size_t first, std::size_t end) {
        for (std::size_t bit = first; bit < end && bit < N; ++bit) ++uses[bit];
    }
};

// Whether the fields and reserves of a layout cover each bit of its record exactly once.
template <class Layout>
constexpr bool CoversRecordExactly() {
    std::array<int, Layout::kSize * 8> uses{};
    Layout::Fields::CountBits(uses);
    Layout::Reserves::CountBits(uses);
    for (const int use : uses) {
        if (use != 1) return false;
    }
    return true;
}

// A record layout declares kSize, Fields and Reserves; this checks it where it is declared: every
// field and reserve fits the record, and together they cover each of its bits exactly once.
#define VORN_CHECK_LAYOUT(Layout)                                                                 \
    static_assert(Layout::Fields::FitIn(Layout::kSize) && Layout::Reserves::FitIn(Layout::kSize), \
                  #Layout ": a field lies outside the record");                                   \
    static_assert(Layout::Fields::Disjoint(), #Layout ": two fields share bits");                 \
    static_assert(::vorn::CoversRecordExactly<Layout>(),                                          \
                  #Layout ": fields and reserves must cover every bit exactly once")

}  // namespace vorn
