/*
 * Turns MHz text into a colour code by reading it as whole hertz and counting 6.25 kHz steps
 * within its 400 kHz block, and writes that code to a channel direction.
 */
#include "core/sections/channel/ColorCode.h"

#include "core/encoding/DecimalText.h"

namespace vorn {

int ColorCodeForFrequency(std::string_view mhzText) {
    constexpr std::int64_t kBlockHertz = 400'000;
    constexpr std::int64_t kStepHertz = 6'250;
    const std::int64_t hertz = ReadScaledInteger(mhzText, 6);
    // A zero or negative reading gives 0 rather than a remainder of a negative value.
    if (hertz <= 0) return 0;
    return static_cast<int>((hertz % kBlockHertz) / kStepHertz);
}

int DeriveColorCode(const ChannelRecord& channel, ChannelDirection direction) {
    const int code = ColorCodeForFrequency(channel.Frequency(direction));
    channel.SetColorCode(direction, code);
    return code;
}

}  // namespace vorn
