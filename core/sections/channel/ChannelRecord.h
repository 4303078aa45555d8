#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/channel/ChannelChoices.h"
#include "core/sections/channel/ChannelLayout.h"
#include "core/sections/channel/RecordReference.h"

namespace vorn {

enum class ChannelDirection { Rx, Tx };

// Channel k of zone z in the working image. Plain fields are read and written through
// Get<ChannelLayout::X>() and Set<ChannelLayout::X>(value); the accessors below carry the rules
// of the fields whose stored value is not the value the editor shows.
class ChannelRecord : public RecordView<ChannelLayout> {
public:
    static constexpr int kReceiveGroupLists = 16;
    static constexpr int kContacts = 200;
    static constexpr int kScanLists = 16;
    static constexpr int kEncryptionKeys = 16;
    static constexpr int kSequences = 16;

    // zone and channel from 1 to 16.
    ChannelRecord(CodeplugImage& image, int zone, int channel);

    int Zone() const { return zone_; }
    int Channel() const { return channel_; }
    const RecordView<ChannelLayout>& View() const { return *this; }

    std::string Name() const { return Get<ChannelLayout::ChannelName>(); }
    void SetName(std::string_view name) const { Set<ChannelLayout::ChannelName>(name); }
    bool Exists() const;

    // List positions of the coded choices (ChannelChoices.h); -1 when the stored value has none.
    int ChannelMode() const;
    void SetChannelMode(int index) const;
    int Power() const;
    void SetPower(int index) const;
    int AnalogBclMode() const;
    void SetAnalogBclMode(int index) const;
    int PoliteMode() const;
    void SetPoliteMode(int index) const;

    // Colour code 0..63 (stored + 1; a damaged byte reads as 0).
    int ColorCode(ChannelDirection direction) const;
    void SetColorCode(ChannelDirection direction, int index) const;

    std::string Frequency(ChannelDirection direction) const;
    void SetFrequency(ChannelDirection direction, std::string_view text) const;

    // "67.0", "D023N", or noneText; writing a tone also writes its two coefficients, and a text
    // that is no tone (empty, noneText) clears all six bytes.
    std::string Tone(ChannelDirection direction, std::string_view noneText) const;
    void SetTone(ChannelDirection direction, std::string_view text) const;

    // A reference field (RxGroupList, TxContact, ScanList, EncryptList, PttOnCode, PttOffCode,
    // DecodeSequence) as the number it refers to, 0 for none; writing 0 writes none.
    template <class F>
    int Reference() const {
        return ReadReference(Get<F>(), ReferenceCount<F>());
    }
    template <class F>
    void SetReference(int number) const {
        Set<F>(StoredReference(number, ReferenceCount<F>()));
    }

    template <class F>
    static constexpr int ReferenceCount() {
        using L = ChannelLayout;
        static_assert(std::is_same_v<F, L::RxGroupList> || std::is_same_v<F, L::TxContact> ||
                          std::is_same_v<F, L::ScanList> || std::is_same_v<F, L::EncryptList> ||
                          std::is_same_v<F, L::PttOnCode> || std::is_same_v<F, L::PttOffCode> ||
                          std::is_same_v<F, L::DecodeSequence>,
                      "not a reference field");
        if constexpr (std::is_same_v<F, L::TxContact>) return kContacts;
        return 16;
    }

    // Every field but the name and the four unused bytes, from the factory defaults; the
    // frequencies get defaultFrequency (the band's lower limit text).
    void WriteDefaults(std::string_view defaultFrequency) const;

private:
    int zone_;
    int channel_;
};

}  // namespace vorn
