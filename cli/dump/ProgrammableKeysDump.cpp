#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/ProgrammableKeys.h"

namespace vorn::cli {

// Each key as its list position in "KeyData" order (0 = no function).
Json DumpProgrammableKeys(const CPcSoftwareDoc& document) {
    CodeplugImage copy = document.Image();  // records write through their views
    const ProgrammableKeys keys(copy);
    static constexpr const char* kSlotNames[ProgrammableKeysLayout::kSlots] = {
        "topKeyShort",  "sideKey1Short", "sideKey2Short", "topKeyLong",
        "sideKey1Long", "sideKey2Long",  "sideKey3Short", "sideKey3Long"};
    Json json;
    json["longPressTimeMs"] = keys.LongPressTimeMs();
    for (const int slot : kKeySlotFillOrder) json[kSlotNames[slot]] = keys.SlotPosition(slot);
    return json;
}

}  // namespace vorn::cli
