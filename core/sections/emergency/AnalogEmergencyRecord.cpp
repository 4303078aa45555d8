#include "core/sections/emergency/AnalogEmergencyRecord.h"

#include <algorithm>

#include "core/sections/emergency/EmergencyChoices.h"

namespace vorn {

using L = AnalogEmergencyLayout;
namespace choice = emergency_choice;

namespace {

constexpr std::uint32_t kLastPosition = 16;

int PositionOrNone(std::uint32_t stored) {
    return stored >= 1 && stored <= kLastPosition ? static_cast<int>(stored) : 0;
}

}  // namespace

AnalogEmergencyRecord::AnalogEmergencyRecord(CodeplugImage& image) : view_(image, L::Address()) {}

ChannelPosition AnalogEmergencyRecord::Revert() const {
    return {PositionOrNone(view_.Get<L::RevertZone>()),
            PositionOrNone(view_.Get<L::RevertChannel>())};
}

void AnalogEmergencyRecord::SetRevert(ChannelPosition position) const {
    view_.Set<L::RevertZone>(static_cast<std::uint32_t>(position.zone));
    view_.Set<L::RevertChannel>(static_cast<std::uint32_t>(position.channel));
}

void AnalogEmergencyRecord::ClearRevert() const {
    view_.Set<L::RevertEnabled>(0);
    SetRevert({0, 0});
}

int AnalogEmergencyRecord::AlarmToneTimeMs() const {
    return static_cast<int>(view_.Get<L::AlarmToneTime>()) * choice::kToneTimeUnitMs;
}

void AnalogEmergencyRecord::SetAlarmToneTimeMs(int milliseconds) const {
    // Held to the editor's range so that a large value cannot wrap around in the byte.
    const int held =
        std::clamp(milliseconds, choice::kToneTimeMinimumMs, choice::kToneTimeMaximumMs);
    view_.Set<L::AlarmToneTime>(static_cast<std::uint32_t>(held / choice::kToneTimeUnitMs));
}

int AnalogEmergencyRecord::EncodeSequencePosition() const {
    return choice::EncodeSequencePosition(view_.Get<L::EncodeSequence>());
}

void AnalogEmergencyRecord::SetEncodeSequencePosition(int position) const {
    view_.Set<L::EncodeSequence>(choice::EncodeSequenceStored(position));
}

void AnalogEmergencyRecord::WriteDefaults() const {
    view_.Set<L::CycleMode>(3);
    view_.Set<L::SecretAlarm>(0);
    view_.Set<L::RevertEnabled>(0);
    view_.Set<L::AlarmToneWhileTx>(0);
    view_.Set<L::EncodeSequenceSent>(0);
    view_.Set<L::AlarmCycleCount>(1);
    view_.Set<L::TxCycleTime>(10);
    view_.Set<L::RxCycleTime>(10);
    SetAlarmToneTimeMs(1000);
    view_.Set<L::EncodeSequence>(1);
}

}  // namespace vorn
