#include "cli/dump/SectionDumps.h"

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "core/sections/emergency/EmergencyChoices.h"
#include "core/sections/scan/RecordReader.h"

namespace vorn::cli {
namespace {

// A zone or channel number, null outside 1..last.
Json Number(std::uint32_t stored, int last) {
    return stored >= 1 && stored <= static_cast<std::uint32_t>(last) ? Json(stored) : Json(nullptr);
}

}  // namespace

// Choices as list positions; the revert zone and channel as numbers, null for none.
Json DumpDigitalEmergency(const CPcSoftwareDoc& document) {
    using L = DigitalEmergencyLayout;
    const auto& image = document.Image();
    const auto at = L::Address();
    Json json;
    json["emergencyType"] = ReadField<L::EmergencyType>(image, at);
    json["emergencyMode"] = ReadField<L::EmergencyMode>(image, at);
    json["revertEnabled"] = ReadField<L::RevertEnabled>(image, at) != 0;
    json["revertZone"] =
        Number(ReadField<L::RevertZone>(image, at), ClampZoneLimit(document.App().ZoneCount()));
    json["revertChannel"] =
        Number(ReadField<L::RevertChannel>(image, at), ChannelLayout::kChannelsPerZone);
    json["alarmCycleCount"] = ReadField<L::AlarmCycleCount>(image, at);  // 0: continuous
    json["txCycleTime"] = ReadField<L::TxCycleTime>(image, at);
    json["rxCycleTime"] = ReadField<L::RxCycleTime>(image, at);
    json["emergencyId"] = ReadField<L::EmergencyId>(image, at);
    return json;
}

// Switches as on/off, the tone time in milliseconds, the encode sequence by number (null for
// none).
Json DumpAnalogEmergency(const CPcSoftwareDoc& document) {
    using L = AnalogEmergencyLayout;
    namespace choice = emergency_choice;
    const auto& image = document.Image();
    const auto at = L::Address();
    Json json;
    json["cycleMode"] = ReadField<L::CycleMode>(image, at);
    json["secretAlarm"] = ReadField<L::SecretAlarm>(image, at) != 0;
    json["revertEnabled"] = ReadField<L::RevertEnabled>(image, at) != 0;
    json["alarmToneWhileTransmitting"] = ReadField<L::AlarmToneWhileTx>(image, at) != 0;
    json["encodeSequenceSent"] = ReadField<L::EncodeSequenceSent>(image, at) != 0;
    json["alarmCycleCount"] = ReadField<L::AlarmCycleCount>(image, at);
    json["txCycleTime"] = ReadField<L::TxCycleTime>(image, at);
    json["rxCycleTime"] = ReadField<L::RxCycleTime>(image, at);
    json["revertZone"] = Number(ReadField<L::RevertZone>(image, at), ChannelLayout::kZones);
    json["revertChannel"] =
        Number(ReadField<L::RevertChannel>(image, at), ChannelLayout::kChannelsPerZone);
    json["alarmToneTimeMs"] = ReadField<L::AlarmToneTime>(image, at) * choice::kToneTimeUnitMs;
    json["encodeSequence"] =
        Number(ReadField<L::EncodeSequence>(image, at), choice::kEncodeSequences);
    return json;
}

}  // namespace vorn::cli
