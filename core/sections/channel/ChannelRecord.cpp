#include "core/sections/channel/ChannelRecord.h"

#include "core/encoding/Tone.h"

namespace vorn {

using L = ChannelLayout;
namespace choice = channel_choice;

ChannelRecord::ChannelRecord(CodeplugImage& image, int zone, int channel)
    : RecordView(image, L::Address(zone, channel)), zone_(zone), channel_(channel) {}

bool ChannelRecord::Exists() const {
    return !Name().empty();
}

int ChannelRecord::ChannelMode() const {
    return choice::ChannelModeIndex(Get<L::ChannelMode>());
}
void ChannelRecord::SetChannelMode(int index) const {
    Set<L::ChannelMode>(choice::ChannelModeStored(index));
}
int ChannelRecord::Power() const {
    return choice::PowerIndex(Get<L::Power>());
}
void ChannelRecord::SetPower(int index) const {
    Set<L::Power>(choice::PowerStored(index));
}
int ChannelRecord::AnalogBclMode() const {
    return choice::AnalogBclModeIndex(Get<L::AnalogBclMode>());
}
void ChannelRecord::SetAnalogBclMode(int index) const {
    Set<L::AnalogBclMode>(choice::AnalogBclModeStored(index));
}
int ChannelRecord::PoliteMode() const {
    return choice::PoliteModeIndex(Get<L::PoliteMode>());
}
void ChannelRecord::SetPoliteMode(int index) const {
    Set<L::PoliteMode>(choice::PoliteModeStored(index));
}

int ChannelRecord::ColorCode(ChannelDirection direction) const {
    return choice::ColorCodeIndex(direction == ChannelDirection::Rx ? Get<L::RxColorCode>()
                                                                    : Get<L::TxColorCode>());
}
void ChannelRecord::SetColorCode(ChannelDirection direction, int index) const {
    if (direction == ChannelDirection::Rx) {
        Set<L::RxColorCode>(choice::ColorCodeStored(index));
    } else {
        Set<L::TxColorCode>(choice::ColorCodeStored(index));
    }
}

std::string ChannelRecord::Frequency(ChannelDirection direction) const {
    return direction == ChannelDirection::Rx ? Get<L::RxFrequency>() : Get<L::TxFrequency>();
}
void ChannelRecord::SetFrequency(ChannelDirection direction, std::string_view text) const {
    if (direction == ChannelDirection::Rx) {
        Set<L::RxFrequency>(text);
    } else {
        Set<L::TxFrequency>(text);
    }
}

std::string ChannelRecord::Tone(ChannelDirection direction, std::string_view noneText) const {
    return direction == ChannelDirection::Rx ? FormatTone(BytesOf<L::RxTone>(), noneText)
                                             : FormatTone(BytesOf<L::TxTone>(), noneText);
}
void ChannelRecord::SetTone(ChannelDirection direction, std::string_view text) const {
    if (direction == ChannelDirection::Rx) {
        EncodeTone(text, BytesOf<L::RxTone>(), BytesOf<L::RxToneCoefficientA>(),
                   BytesOf<L::RxToneCoefficientB>());
    } else {
        EncodeTone(text, BytesOf<L::TxTone>(), BytesOf<L::TxToneCoefficientA>(),
                   BytesOf<L::TxToneCoefficientB>());
    }
}

void ChannelRecord::WriteDefaults(std::string_view defaultFrequency) const {
    SetFrequency(ChannelDirection::Rx, defaultFrequency);
    SetFrequency(ChannelDirection::Tx, defaultFrequency);
    SetTone(ChannelDirection::Rx, "");
    SetTone(ChannelDirection::Tx, "");
    SetChannelMode(choice::kModeDigital);
    SetPower(2);
    Set<L::BandWidth>(3);
    Set<L::AutoScan>(0);
    SetColorCode(ChannelDirection::Rx, 0);
    SetColorCode(ChannelDirection::Tx, 0);
    SetReference<L::RxGroupList>(1);
    SetReference<L::TxContact>(1);
    SetAnalogBclMode(2);
    SetPoliteMode(3);
    Set<L::BeatShift>(0);
    Set<L::TailReversal>(1);
    Set<L::ToneTailEnable>(1);
    SetReference<L::ScanList>(0);
    SetReference<L::EncryptList>(0);
    SetReference<L::PttOnCode>(0);
    SetReference<L::PttOffCode>(0);
    SetReference<L::DecodeSequence>(0);
    Set<L::ChannelType>(1);
}

}  // namespace vorn
