#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

// Which controls of the digital emergency editor take input, after the type, mode and revert
// switch. The type and the emergency ID list are always enabled.
struct DigitalEmergencyEnabling {
    bool mode = false;
    bool revertSwitch = false;
    bool revertChannel = false;
    bool cycleCount = false;
    bool cycleTimes = false;  // transmit and receive cycle time

    bool operator==(const DigitalEmergencyEnabling&) const = default;
};

// The digital emergency record of the working image. Plain fields through
// Get<DigitalEmergencyLayout::X>() and Set<...>(value).
class DigitalEmergencyRecord : public RecordView<DigitalEmergencyLayout> {
public:
    // zoneCount: the model's zone count; a revert zone beyond it reads as none.
    DigitalEmergencyRecord(CodeplugImage& image, int zoneCount);

    // The revert channel; a zone or channel outside its range reads as 0.
    ChannelPosition Revert() const;
    void SetRevert(ChannelPosition position) const;
    // Revert switch off and the revert channel (0, 0).
    void ClearRevert() const;

    std::string EmergencyId() const { return Get<DigitalEmergencyLayout::EmergencyId>(); }
    void SetEmergencyId(std::string_view digits) const {
        Set<DigitalEmergencyLayout::EmergencyId>(digits);
    }

    DigitalEmergencyEnabling Enabling() const;

    // Type off, mode 0, revert off, one alarm cycle, cycle times 10, revert zone 1 (the revert
    // channel byte is left as it is), emergency ID 1000001.
    void WriteDefaults() const;

private:
    int zoneCount_;
};

}  // namespace vorn
