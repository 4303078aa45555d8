#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// One encode sequence, 13 bytes; sequence n (1..16) at 0x7143 + 13 * n, so the table fills
// 0x7150..0x721F. The code's encoding depends on the type: see SequenceCode.h.
struct EncodeSequenceLayout {
    static constexpr std::size_t kSize = 13;
    static constexpr int kCount = 16;
    static constexpr std::size_t kCodeSize = 12;

    using Code = Field<0x00, kCodeSize>;
    using Type = Field<0x0C, 1>;  // 0 = DTMF, anything else = 5-tone (written as 1)

    using Fields = FieldList<Code, Type>;
    using Reserves = FieldList<>;

    using Records = RecordArray<image_map::kEncodeSequences, kCount, kSize>;
    static constexpr std::size_t Address(int sequence) { return Records::Address(sequence); }
};
VORN_CHECK_LAYOUT(EncodeSequenceLayout);

static_assert(EncodeSequenceLayout::Address(1) == image_map::kEncodeSequences);

}  // namespace vorn
