/*
 * Wraps the digital emergency record together with the model's zone count. The zone count bounds
 * which revert zones read as valid, and it is clamped once at construction and used by every
 * Revert call. Enabling derives, from the stored type, mode and revert switch, which editor
 * controls take input.
 */
#include "core/sections/emergency/DigitalEmergencyRecord.h"

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/emergency/EmergencyChoices.h"

namespace vorn {

using L = DigitalEmergencyLayout;

DigitalEmergencyRecord::DigitalEmergencyRecord(CodeplugImage& image, int zoneCount)
    : RecordView(image, L::Address()), zoneCount_(ClampZoneLimit(zoneCount)) {}

ChannelPosition DigitalEmergencyRecord::Revert() const {
    const auto zone = Get<L::RevertZone>();
    const auto channel = Get<L::RevertChannel>();
    // The zone bound is the clamped zone count, not 16. Zone and channel are checked separately:
    // with 8 zones, a stored (9, 3) reads as (0, 3).
    const bool zoneValid = zone >= 1 && zone <= static_cast<std::uint32_t>(zoneCount_);
    const bool channelValid =
        channel >= 1 && channel <= static_cast<std::uint32_t>(ChannelLayout::kChannelsPerZone);
    return {zoneValid ? static_cast<int>(zone) : 0, channelValid ? static_cast<int>(channel) : 0};
}

void DigitalEmergencyRecord::SetRevert(ChannelPosition position) const {
    Set<L::RevertZone>(static_cast<std::uint32_t>(position.zone));
    Set<L::RevertChannel>(static_cast<std::uint32_t>(position.channel));
}

void DigitalEmergencyRecord::ClearRevert() const {
    Set<L::RevertEnabled>(0);
    SetRevert({0, 0});
}

DigitalEmergencyEnabling DigitalEmergencyRecord::Enabling() const {
    // With the type off, the default-constructed result leaves every control after the type
    // disabled.
    if (Get<L::EmergencyType>() == emergency_choice::kTypeOff) return {};
    DigitalEmergencyEnabling enabling;
    enabling.mode = true;
    enabling.revertSwitch = true;
    // The revert channel control follows the stored revert switch bit, so it is enabled only while
    // that bit reads 1.
    enabling.revertChannel = Get<L::RevertEnabled>() == 1;
    enabling.cycleCount = true;
    // In any mode other than 2 the cycle count stays enabled but the transmit and receive cycle
    // times do not. For example, mode 0 gives cycleCount true and cycleTimes false.
    enabling.cycleTimes = Get<L::EmergencyMode>() == emergency_choice::kModeWithCycleTimes;
    return enabling;
}

void DigitalEmergencyRecord::WriteDefaults() const {
    Set<L::EmergencyType>(emergency_choice::kEmergencyType.DefaultStored());
    Set<L::EmergencyMode>(emergency_choice::kEmergencyMode.DefaultStored());
    Set<L::RevertEnabled>(0);
    Set<L::AlarmCycleCount>(1);
    Set<L::TxCycleTime>(10);
    Set<L::RxCycleTime>(10);
    Set<L::RevertZone>(1);
    Set<L::EmergencyId>("1000001");
}

}  // namespace vorn
