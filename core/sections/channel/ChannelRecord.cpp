/*
 * Implements ChannelRecord's accessors over the 64-byte view at the channel's address. Coded
 * fields become list positions and back through the Choice tables. Frequencies and tones go
 * through their text codecs. Every setter writes straight into the shared image. WriteDefaults
 * fills every field of a new channel except its name.
 */
#include "core/sections/channel/ChannelRecord.h"

#include "core/encoding/Tone.h"

namespace vorn {

using L = ChannelLayout;
namespace choice = channel_choice;

ChannelRecord::ChannelRecord(CodeplugImage& image, int zone, int channel)
    : RecordView(image, L::Address(zone, channel)), zone_(zone), channel_(channel) {}

bool ChannelRecord::Exists() const {
    // An empty name means no channel, whatever the other bytes hold.
    return !Name().empty();
}

int ChannelRecord::ChannelMode() const {
    // Stored 4..7 give positions 0..3, so stored 7 reads as 3 (digital); stored 0..3 read as -1.
    return choice::kChannelMode.PositionOf(Get<L::ChannelMode>());
}
void ChannelRecord::SetChannelMode(int index) const {
    Set<L::ChannelMode>(choice::kChannelMode.StoredAt(index));
}
int ChannelRecord::Power() const {
    // Through the alias, a stored 0 reads as position 2, the same as a stored 3.
    return choice::kPower.PositionOf(Get<L::Power>());
}
void ChannelRecord::SetPower(int index) const {
    Set<L::Power>(choice::kPower.StoredAt(index));
}
int ChannelRecord::AnalogBclMode() const {
    return choice::kAnalogBclMode.PositionOf(Get<L::AnalogBclMode>());
}
void ChannelRecord::SetAnalogBclMode(int index) const {
    Set<L::AnalogBclMode>(choice::kAnalogBclMode.StoredAt(index));
}
int ChannelRecord::PoliteMode() const {
    return choice::kPoliteMode.PositionOf(Get<L::PoliteMode>());
}
void ChannelRecord::SetPoliteMode(int index) const {
    Set<L::PoliteMode>(choice::kPoliteMode.StoredAt(index));
}

int ChannelRecord::ColorCode(ChannelDirection direction) const {
    // Stored 32 reads as colour code 31.
    return choice::kColorCode.PositionOf(direction == ChannelDirection::Rx ? Get<L::RxColorCode>()
                                                                           : Get<L::TxColorCode>());
}
void ChannelRecord::SetColorCode(ChannelDirection direction, int index) const {
    if (direction == ChannelDirection::Rx) {
        Set<L::RxColorCode>(choice::kColorCode.StoredAt(index));
    } else {
        Set<L::TxColorCode>(choice::kColorCode.StoredAt(index));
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
        // EncodeTone writes the tone code and both coefficient pairs together, keeping the six
        // bytes of one direction consistent.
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
    Set<L::ChannelMode>(choice::kChannelMode.DefaultStored());
    Set<L::Power>(choice::kPower.DefaultStored());
    // 3 is the BandWidth for every mode but analog, which matches the default digital mode.
    Set<L::BandWidth>(3);
    Set<L::AutoScan>(0);
    Set<L::RxColorCode>(choice::kColorCode.DefaultStored());
    Set<L::TxColorCode>(choice::kColorCode.DefaultStored());
    // A new channel refers to receive group list 1 and contact 1; its other references start as
    // none.
    SetReference<L::RxGroupList>(1);
    SetReference<L::TxContact>(1);
    Set<L::AnalogBclMode>(choice::kAnalogBclMode.DefaultStored());
    Set<L::PoliteMode>(choice::kPoliteMode.DefaultStored());
    Set<L::BeatShift>(0);
    Set<L::TailReversal>(choice::kTailReversal.DefaultStored());
    Set<L::ToneTailEnable>(1);
    SetReference<L::ScanList>(0);
    SetReference<L::EncryptList>(0);
    SetReference<L::PttOnCode>(0);
    SetReference<L::PttOffCode>(0);
    SetReference<L::DecodeSequence>(0);
    Set<L::ChannelType>(choice::kChannelType.DefaultStored());
}

}  // namespace vorn
