/*
 * Builds the JSON for the alert tone settings from an AlertTones record over a copy of the image.
 * It gives the enable switch, one entry per tone slot named from a fixed table, the fixed volume
 * switch and levels, and the announce language position.
 */
#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/AlertTones.h"

namespace vorn::cli {

// Choices as list positions; the fixed volumes as their levels 1..10.
Json DumpAlertTones(const CPcSoftwareDoc& document) {
    using L = AlertTonesLayout;
    CodeplugImage copy = document.Image();  // records write through their views
    const AlertTones tones(copy);
    // The names follow slot order: kSlotNames[slot] labels SlotPosition(slot), so reordering this
    // table relabels the tones in the output without any other error.
    static constexpr const char* kSlotNames[L::kToneSlots] = {
        "powerOn",      "selfTestFailure", "totPreAlert",  "scanStart",   "scanEnd",
        "scanPriority", "transmitInhibit", "transmitBusy", "callFailure", "emergencyReceived",
        "calling",      "functionEnabled", "functionExit", "keyError",    "lowBattery",
        "privateCall",  "groupCall",       "allCall",      "missedCall",  "sideToneVolume"};
    Json json;
    json["alertToneEnable"] = tones.Get<L::AlertToneEnable>();
    Json slots;
    for (int slot = 0; slot < L::kToneSlots; ++slot)
        slots[kSlotNames[slot]] = tones.SlotPosition(slot);
    json["tones"] = std::move(slots);
    json["voiceVolumeFixed"] = tones.Get<L::VoiceVolumeFixed>();
    json["fixedVoiceVolume"] = tones.Get<L::FixedVoiceVolume>();
    json["fixedAlertToneVolume"] = tones.Get<L::FixedAlertToneVolume>();
    json["fixedSideToneVolume"] = tones.Get<L::FixedSideToneVolume>();
    json["announceLanguage"] = tones.AnnounceLanguagePosition();
    return json;
}

}  // namespace vorn::cli
