/*
 * Gives the analog emergency record typed access over its raw layout fields. Revert positions are
 * range-checked on read, the alarm tone time is converted between milliseconds and its stored
 * unit, and the encode sequence is mapped to and from its list position.
 */
#include "core/sections/emergency/AnalogEmergencyRecord.h"

#include <algorithm>

#include "core/sections/emergency/EmergencyChoices.h"

namespace vorn {

using L = AnalogEmergencyLayout;
namespace choice = emergency_choice;

namespace {

constexpr std::uint32_t kLastPosition = 16;

// Every stored byte outside 1..16 (0, and 17..255) reads as the single "none" value 0. For
// example, 0x20 gives 0 and 0x10 gives 16.
int PositionOrNone(std::uint32_t stored) {
    return stored >= 1 && stored <= kLastPosition ? static_cast<int>(stored) : 0;
}

}  // namespace

AnalogEmergencyRecord::AnalogEmergencyRecord(CodeplugImage& image)
    : RecordView(image, L::Address()) {}

ChannelPosition AnalogEmergencyRecord::Revert() const {
    return {PositionOrNone(Get<L::RevertZone>()), PositionOrNone(Get<L::RevertChannel>())};
}

// Zone and channel are not checked here; Revert later reads any value outside 1..16 as 0.
void AnalogEmergencyRecord::SetRevert(ChannelPosition position) const {
    Set<L::RevertZone>(static_cast<std::uint32_t>(position.zone));
    Set<L::RevertChannel>(static_cast<std::uint32_t>(position.channel));
}

void AnalogEmergencyRecord::ClearRevert() const {
    Set<L::RevertEnabled>(0);
    SetRevert({0, 0});
}

// A stored 10 gives 1000 ms; a stored 0 gives 0 ms, below the editor's minimum.
int AnalogEmergencyRecord::AlarmToneTimeMs() const {
    return static_cast<int>(Get<L::AlarmToneTime>()) * choice::kToneTimeUnitMs;
}

// The stored value is the truncated quotient. For example, 2550 ms stores 25 and reads back as
// 2500 ms, 70000 ms is held to 6330 and stores 63, and 0 ms is raised to 100 and stores 1.
void AnalogEmergencyRecord::SetAlarmToneTimeMs(int milliseconds) const {
    // Held to the editor's range so that a large value cannot wrap around in the byte.
    const int held =
        std::clamp(milliseconds, choice::kToneTimeMinimumMs, choice::kToneTimeMaximumMs);
    Set<L::AlarmToneTime>(static_cast<std::uint32_t>(held / choice::kToneTimeUnitMs));
}

int AnalogEmergencyRecord::EncodeSequencePosition() const {
    return choice::kEncodeSequence.PositionOf(Get<L::EncodeSequence>());
}

void AnalogEmergencyRecord::SetEncodeSequencePosition(int position) const {
    Set<L::EncodeSequence>(choice::kEncodeSequence.StoredAt(position));
}

void AnalogEmergencyRecord::WriteDefaults() const {
    Set<L::CycleMode>(choice::kEmergencyCycle.DefaultStored());
    Set<L::SecretAlarm>(0);
    Set<L::RevertEnabled>(0);
    Set<L::AlarmToneWhileTx>(0);
    Set<L::EncodeSequenceSent>(0);
    Set<L::AlarmCycleCount>(1);
    Set<L::TxCycleTime>(10);
    Set<L::RxCycleTime>(10);
    // Goes through the millisecond setter, so 1000 ms lands in the byte as 10.
    SetAlarmToneTimeMs(1000);
    Set<L::EncodeSequence>(choice::kEncodeSequence.DefaultStored());
}

}  // namespace vorn
