#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// The quick text message count, one byte at 0x8032 (0..32; more reads as 0).
struct QuickTextCountLayout {
    static constexpr std::size_t kSize = 1;

    using Count = Field<0x00, 1>;

    using Fields = FieldList<Count>;
    using Reserves = FieldList<>;

    static constexpr std::size_t Address() { return image_map::kQuickTextCount; }
};
VORN_CHECK_LAYOUT(QuickTextCountLayout);

// Quick text message n (1..32) at 0x8014 + 32 * n: 16 UTF-16LE code units, zero-padded.
struct QuickTextLayout {
    static constexpr std::size_t kSize = 32;
    static constexpr int kMessages = 32;

    using Text = TextField<0x00, 32>;

    using Fields = FieldList<Text>;
    using Reserves = FieldList<>;

    using Records = RecordArray<image_map::kQuickTexts, kMessages, kSize>;
    static constexpr std::size_t Address(int message) { return Records::Address(message); }
};
VORN_CHECK_LAYOUT(QuickTextLayout);
static_assert(QuickTextLayout::Address(1) == image_map::kQuickTexts);
static_assert(QuickTextLayout::Address(32) + QuickTextLayout::kSize == 0x8434);
static_assert(QuickTextLayout::Address(32) + QuickTextLayout::kSize <= image_map::kLastWritten + 1);

}  // namespace vorn
