/*
 * Builds the JSON for the display settings: backlight and keypad lock as list positions, the LED
 * indicator, and a menu object with one shown/hidden flag per menu entry.
 */
#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/DisplayControl.h"

namespace vorn::cli {

Json DumpDisplayControl(const CPcSoftwareDoc& document) {
    using L = DisplayControlLayout;
    CodeplugImage copy = document.Image();  // records write through their views
    const DisplayControl display(copy);
    // The names follow entry order: kMenuNames[entry] labels MenuShown(entry), so the two must
    // stay in step.
    static constexpr const char* kMenuNames[L::kMenuEntries] = {
        "contacts", "callLog",  "shortMessages", "zone",       "scan",         "powerLevel",
        "language", "settings", "management",    "encryption", "squelchLevel", "vox"};
    Json json;
    json["backlight"] = display.BacklightPosition();
    json["keypadLock"] = display.KeypadLockPosition();
    json["ledIndicator"] = display.LedIndicator();
    Json menu;
    for (int entry = 0; entry < L::kMenuEntries; ++entry)
        menu[kMenuNames[entry]] = display.MenuShown(entry);
    json["menu"] = std::move(menu);
    return json;
}

}  // namespace vorn::cli
