#pragma once

#include "core/list/ListOutcome.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

// A zone or channel list operation and the channel the channel editor shows afterwards.
using ChannelListOutcome = ListOutcome<ChannelPosition>;

}  // namespace vorn
