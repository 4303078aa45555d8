/*
 * Builds the JSON for the digital and the analog emergency records. Each is read through a
 * ConstRecordView at its layout's fixed address in the document's own image, with no copy. The
 * revert zone, the revert channel and the analog encode sequence pass through Number, so zero or
 * out-of-range values become null. Other fields are written as stored, with switches turned into
 * booleans.
 */
#include "cli/dump/SectionDumps.h"

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "core/sections/emergency/EmergencyChoices.h"
#include "core/record/RecordView.h"

namespace vorn::cli {
namespace {

// A zone or channel number, null outside 1..last.
Json Number(std::uint32_t stored, int last) {
    // Zero and anything above last fall outside the range. With last 16, stored 0 and 17 give null
    // and 16 gives 16.
    return stored >= 1 && stored <= static_cast<std::uint32_t>(last) ? Json(stored) : Json(nullptr);
}

}  // namespace

// Choices as list positions; the revert zone and channel as numbers, null for none.
Json DumpDigitalEmergency(const CPcSoftwareDoc& document) {
    using L = DigitalEmergencyLayout;
    const auto& image = document.Image();
    // A read-only view, so this dump does not copy the image the way the others do.
    const ConstRecordView<L> record(image, L::Address());
    Json json;
    json["emergencyType"] = record.Get<L::EmergencyType>();
    json["emergencyMode"] = record.Get<L::EmergencyMode>();
    json["revertEnabled"] = record.Get<L::RevertEnabled>() != 0;
    json["revertZone"] =
        Number(record.Get<L::RevertZone>(), ClampZoneLimit(document.App().ZoneCount()));
    json["revertChannel"] = Number(record.Get<L::RevertChannel>(), ChannelLayout::kChannelsPerZone);
    json["alarmCycleCount"] = record.Get<L::AlarmCycleCount>();  // 0: continuous
    json["txCycleTime"] = record.Get<L::TxCycleTime>();
    json["rxCycleTime"] = record.Get<L::RxCycleTime>();
    json["emergencyId"] = record.Get<L::EmergencyId>();
    return json;
}

// Switches as on/off, the tone time in milliseconds, the encode sequence by number (null for
// none).
Json DumpAnalogEmergency(const CPcSoftwareDoc& document) {
    using L = AnalogEmergencyLayout;
    namespace choice = emergency_choice;
    const auto& image = document.Image();
    const ConstRecordView<L> record(image, L::Address());
    Json json;
    json["cycleMode"] = record.Get<L::CycleMode>();
    json["secretAlarm"] = record.Get<L::SecretAlarm>() != 0;
    json["revertEnabled"] = record.Get<L::RevertEnabled>() != 0;
    json["alarmToneWhileTransmitting"] = record.Get<L::AlarmToneWhileTx>() != 0;
    json["encodeSequenceSent"] = record.Get<L::EncodeSequenceSent>() != 0;
    json["alarmCycleCount"] = record.Get<L::AlarmCycleCount>();
    json["txCycleTime"] = record.Get<L::TxCycleTime>();
    json["rxCycleTime"] = record.Get<L::RxCycleTime>();
    json["revertZone"] = Number(record.Get<L::RevertZone>(), ChannelLayout::kZones);
    json["revertChannel"] = Number(record.Get<L::RevertChannel>(), ChannelLayout::kChannelsPerZone);
    // The stored value counts units of kToneTimeUnitMs, so it is multiplied to give milliseconds.
    json["alarmToneTimeMs"] = record.Get<L::AlarmToneTime>() * choice::kToneTimeUnitMs;
    json["encodeSequence"] = Number(record.Get<L::EncodeSequence>(), choice::kEncodeSequences);
    return json;
}

}  // namespace vorn::cli
