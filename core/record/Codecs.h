/*
 * Converts a record field's bytes to and from text, so that RecordView's Get and Set take strings
 * for fields wrapped in Encoded. Each codec forwards to one encoding routine. The aliases below
 * fix each field's size, four bytes for frequencies and digital IDs, so the codec's span type
 * matches what Field::Bytes returns.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/encoding/DigitalId.h"
#include "core/encoding/Frequency.h"
#include "core/encoding/NameField.h"
#include "core/record/Field.h"

namespace vorn {

// The text encodings a record field can carry, for Encoded<Field<...>, Codec>.

struct FrequencyCodec {
    static std::string Read(std::span<const std::uint8_t, 4> bytes) {
        return FormatFrequency(bytes);
    }
    static void Write(std::string_view text, std::span<std::uint8_t, 4> bytes) {
        EncodeFrequency(text, bytes);
    }
};

// Kind is a template argument, so radio IDs and contact IDs are separate codec types, chosen by
// the field alias.
template <IdKind Kind>
struct DigitalIdCodec {
    static std::string Read(std::span<const std::uint8_t, 4> bytes) {
        return FormatDigitalId(bytes, Kind);
    }
    static void Write(std::string_view text, std::span<std::uint8_t, 4> bytes) {
        EncodeDigitalId(text, bytes, Kind);
    }
};

struct TextCodec {
    // Templated on N so one codec serves text fields of any size.
    template <std::size_t N>
    static std::string Read(std::span<const std::uint8_t, N> bytes) {
        return ReadNameField(bytes);
    }
    template <std::size_t N>
    static void Write(std::string_view text, std::span<std::uint8_t, N> bytes) {
        WriteNameField(text, bytes);
    }
};

// Common encoded field shapes.
template <std::size_t Offset>
using FrequencyField = Encoded<Field<Offset, 4>, FrequencyCodec>;
template <std::size_t Offset>
using RadioIdField = Encoded<Field<Offset, 4>, DigitalIdCodec<IdKind::Radio>>;
template <std::size_t Offset>
using ContactIdField = Encoded<Field<Offset, 4>, DigitalIdCodec<IdKind::Contact>>;
// UTF-16LE text of Size bytes (Size / 2 code units); names are 28 bytes.
template <std::size_t Offset, std::size_t Size = 28>
using TextField = Encoded<Field<Offset, Size>, TextCodec>;

}  // namespace vorn
