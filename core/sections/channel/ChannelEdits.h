#pragma once

#include <string>
#include <string_view>

#include "core/Outcome.h"
#include "core/sections/channel/ChannelRecord.h"

namespace vorn {

class CPcSoftwareDoc;

// The rules the channel editor applies when a field is committed; the form only shows the result.

// A typed MHz text: unchanged text does nothing; a text beyond the band becomes the crossed band
// limit; an empty text writes nothing. Then the direction's colour code is derived again.
// Returns what the edit now shows (the stored frequency).
std::string CommitFrequency(const CPcSoftwareDoc& document, const ChannelRecord& channel,
                            ChannelDirection direction, std::string_view text);

// Whether the tone lists offer "no tone": not in the two mixed modes.
bool ToneListOffersNone(int channelMode);

// In the mixed modes a channel must carry tones: a direction without one gets 67.0 Hz. Runs
// whenever the tone lists are filled. Returns whether a tone was written.
bool EnsureMixedModeTones(const ChannelRecord& channel);

// BandWidth follows the mode (2 for analog, else 3). Returns the stored value, which is also the
// key of the one entry of the "BandWidth" list.
int SyncBandWidth(const ChannelRecord& channel);

// A new ChannelMode position: written, tones checked, BandWidth set, both colour codes derived.
Outcome ChangeChannelMode(const ChannelRecord& channel, int index);

}  // namespace vorn
