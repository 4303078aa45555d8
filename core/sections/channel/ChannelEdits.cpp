/*
 * Applies the channel editor's commit rules to a ChannelRecord. Frequencies are clamped to the
 * band, and each commit derives that direction's colour code again. A mode change pulls the tones,
 * the BandWidth and both colour codes along with it.
 */
#include "core/sections/channel/ChannelEdits.h"

#include "core/PcSoftwareDoc.h"
#include "core/encoding/Tone.h"
#include "core/sections/channel/ColorCode.h"

namespace vorn {

namespace choice = channel_choice;

std::string CommitFrequency(const CPcSoftwareDoc& document, const ChannelRecord& channel,
                            ChannelDirection direction, std::string_view text) {
    // Comparing with the stored text first means an untouched field is not rewritten and its
    // colour code is not derived again.
    if (text == channel.Frequency(direction)) return channel.Frequency(direction);
    std::string value(text);
    // A positive side picks limit 1 and a negative side picks limit 0, so a text past one end of
    // the band becomes that end's limit text.
    if (const int side = document.CompareWithBand(value); side != 0) {
        value = document.FormatBandLimit(side > 0 ? 1 : 0);
    }
    if (!value.empty()) channel.SetFrequency(direction, value);
    DeriveColorCode(channel, direction);
    return channel.Frequency(direction);
}

bool ToneListOffersNone(int channelMode) {
    return !choice::IsMixedMode(channelMode);
}

bool EnsureMixedModeTones(const ChannelRecord& channel) {
    if (!choice::IsMixedMode(channel.ChannelMode())) return false;
    bool wrote = false;
    for (auto direction : {ChannelDirection::Rx, ChannelDirection::Tx}) {
        if (channel.Tone(direction, "").empty()) {
            channel.SetTone(direction, "67.0");
            wrote = true;
        }
    }
    return wrote;
}

int SyncBandWidth(const ChannelRecord& channel) {
    const auto width = choice::BandWidthForMode(channel.ChannelMode());
    channel.Set<ChannelLayout::BandWidth>(width);
    return static_cast<int>(width);
}

Outcome ChangeChannelMode(const ChannelRecord& channel, int index) {
    // Positions outside 0..3 are ignored rather than written.
    if (index < choice::kModeMixedA || index > choice::kModeDigital) return Outcome::Ignored();
    // The tones, the BandWidth and both colour codes all read the mode written here, so it comes
    // first.
    channel.SetChannelMode(index);
    EnsureMixedModeTones(channel);
    SyncBandWidth(channel);
    DeriveColorCode(channel, ChannelDirection::Rx);
    DeriveColorCode(channel, ChannelDirection::Tx);
    return Outcome::Done({SectionId::Channels});
}

}  // namespace vorn
