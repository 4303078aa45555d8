#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"
#include "core/sections/settings/EncryptionKeyText.h"

namespace vorn {

// One 40-byte entry of the encryption key table; entry n (1..16) at 0x6E50 + 40 * n. The key is
// eight decimal digits, packed BCD, first digit in the high nibble of byte 0x01
// (EncryptionKeyText.h). Channels refer to an entry by its number (ChannelLayout::EncryptList).
struct EncryptionKeyLayout {
    static constexpr std::size_t kSize = 40;
    static constexpr int kEntries = 16;

    using EntryNumber = Field<0x00, 1>;  // n when in use, 0 when free
    using Key = Encoded<Field<0x01, 4>, EncryptionKeyCodec>;
    using Name = TextField<0x05>;
    // 0x21..0x27: the radio's.

    using Fields = FieldList<EntryNumber, Key, Name>;
    using Reserves = FieldList<Reserved<0x21, 7>>;

    using Records = RecordArray<image_map::kEncryptionKeys, kEntries, kSize>;
    static constexpr std::size_t Address(int entry) { return Records::Address(entry); }
};
VORN_CHECK_LAYOUT(EncryptionKeyLayout);
static_assert(EncryptionKeyLayout::Address(1) == image_map::kEncryptionKeys);
// 16 entries of 40 bytes end at 0x70F7, before the analog emergency record.
static_assert(EncryptionKeyLayout::Address(16) + EncryptionKeyLayout::kSize == 0x70F8);
static_assert(EncryptionKeyLayout::Address(16) + EncryptionKeyLayout::kSize <=
              image_map::kAnalogEmergency);

}  // namespace vorn
