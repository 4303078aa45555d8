#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The display record, 5 bytes at 0x8000. Menu entry n (0..11) is shown when bit n of the 16-bit
// little-endian value at 0x03 is set; bits 4-7 of byte 0x04 belong to the radio.
struct DisplayControlLayout {
    static constexpr std::size_t kSize = 5;

    using Backlight = Field<0x00, 1>;     // list position 0..6
    using KeypadLock = Field<0x01, 1>;    // list position 0..5
    using LedIndicator = Field<0x02, 1>;  // 1 = on

    template <unsigned Entry>
    using MenuEntry = Flag<0x03 + Entry / 8, Entry % 8>;

    using MenuContacts = MenuEntry<0>;
    using MenuCallLog = MenuEntry<1>;
    using MenuShortMessages = MenuEntry<2>;
    using MenuZone = MenuEntry<3>;
    using MenuScan = MenuEntry<4>;
    using MenuPowerLevel = MenuEntry<5>;
    using MenuLanguage = MenuEntry<6>;
    using MenuSettings = MenuEntry<7>;
    using MenuManagement = MenuEntry<8>;
    using MenuEncryption = MenuEntry<9>;
    using MenuSquelchLevel = MenuEntry<10>;
    using MenuVox = MenuEntry<11>;

    using Fields =
        FieldList<Backlight, KeypadLock, LedIndicator, MenuContacts, MenuCallLog, MenuShortMessages,
                  MenuZone, MenuScan, MenuPowerLevel, MenuLanguage, MenuSettings, MenuManagement,
                  MenuEncryption, MenuSquelchLevel, MenuVox>;
    using Reserves = FieldList<Reserved<0x04, 1, 4, 4>>;

    static constexpr int kMenuEntries = 12;

    static constexpr std::size_t Address() { return image_map::kDisplayControl; }
};
VORN_CHECK_LAYOUT(DisplayControlLayout);

}  // namespace vorn
