#pragma once

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

// The analog emergency record of the working image. Plain fields through
// Get<AnalogEmergencyLayout::X>() and Set<...>(value); the four switches read 1 for on (the
// layout undoes their inverted storage).
class AnalogEmergencyRecord : public RecordView<AnalogEmergencyLayout> {
public:
    explicit AnalogEmergencyRecord(CodeplugImage& image);

    // The revert channel; a zone or channel outside 1..16 reads as 0.
    ChannelPosition Revert() const;
    void SetRevert(ChannelPosition position) const;
    // Revert switch off and the revert channel (0, 0).
    void ClearRevert() const;

    // Milliseconds: the stored byte times 100. Writing keeps to 100..6330 ms and stores the
    // quotient by 100.
    int AlarmToneTimeMs() const;
    void SetAlarmToneTimeMs(int milliseconds) const;

    // Position in the encode sequence list (sequence number - 1), -1 when the number is outside
    // 1..16.
    int EncodeSequencePosition() const;
    void SetEncodeSequencePosition(int position) const;

    // Cycle mode 3, every switch off, one cycle, cycle times 10 s, tone time 1000 ms, encode
    // sequence 1; the revert channel bytes are left as they are.
    void WriteDefaults() const;

private:
};

}  // namespace vorn
