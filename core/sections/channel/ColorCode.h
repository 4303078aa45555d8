#pragma once

#include <string_view>

#include "core/sections/channel/ChannelRecord.h"

namespace vorn {

// The colour code a frequency implies: its position inside its 400 kHz block in 6.25 kHz steps
// (438.000000 gives 0, 438.006250 gives 1, 438.100000 gives 16). Worked in whole hertz, so no
// rounding of the MHz text can move a frequency into the neighbouring step.
int ColorCodeForFrequency(std::string_view mhzText);

// Sets the direction's colour code from its stored frequency (DeriveColorCode). Returns it.
int DeriveColorCode(const ChannelRecord& channel, ChannelDirection direction);

}  // namespace vorn
