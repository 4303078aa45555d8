#pragma once

#include <cstdint>

#include "core/record/Choice.h"

namespace vorn::channel_choice {

// The channel editor's choice lists: how the channel's coded bit fields map to list positions.

// Channel modes by list position: 0 and 1 mixed (analog and digital fields both active), 2
// analog, 3 digital.
inline constexpr int kModeMixedA = 0;
inline constexpr int kModeMixedB = 1;
inline constexpr int kModeAnalog = 2;
inline constexpr int kModeDigital = 3;

constexpr bool IsMixedMode(int mode) {
    return mode == kModeMixedA || mode == kModeMixedB;
}

// The stored values a new channel holds.
inline constexpr std::uint8_t kDigitalModeStored = 7;
inline constexpr std::uint8_t kHighPowerStored = 3;
inline constexpr std::uint8_t kBclOffStored = 3;
inline constexpr std::uint8_t kImpoliteStored = 7;
inline constexpr std::uint8_t kColorCodeZeroStored = 1;
inline constexpr std::uint8_t kDirectStored = 1;
inline constexpr std::uint8_t kTailReversal180Stored = 1;

// ChannelMode and PoliteMode: stored 4..7 are positions 0..3; 0..3 have no position.
inline constexpr Choice kChannelMode = Choice("ChannelMode").Run(4, 7).Default(kDigitalModeStored);
inline constexpr Choice kPoliteMode = Choice("PoliteMode").Run(4, 7).Default(kImpoliteStored);
// Power: stored 1..3 are positions 0..2; a stored 0 shows as high.
inline constexpr Choice kPower =
    Choice("Power").Run(1, 3).Alias(0, kHighPowerStored).Default(kHighPowerStored);
// AnalogBclMode: stored 1..3 are positions 0..2; 0 has no position.
inline constexpr Choice kAnalogBclMode = Choice("AnalogBclMode").Run(1, 3).Default(kBclOffStored);
// Colour codes 0..63 are stored + 1 and shown as numbers; a byte outside 1..64 shows 0.
inline constexpr int kColorCodes = 64;
inline constexpr Choice kColorCode =
    Choice("").Run(1, kColorCodes).OthersShow(0).Default(kColorCodeZeroStored);
// One-bit lists that store their position.
inline constexpr Choice kChannelType = Choice("ChannelType").Run(0, 1).Default(kDirectStored);
inline constexpr Choice kTailReversal =
    Choice("TailReversal").Run(0, 1).Default(kTailReversal180Stored);
VORN_CHECK_CHOICE(kChannelMode);
VORN_CHECK_CHOICE(kPoliteMode);
VORN_CHECK_CHOICE(kPower);
VORN_CHECK_CHOICE(kAnalogBclMode);
VORN_CHECK_CHOICE(kColorCode);
VORN_CHECK_CHOICE(kChannelType);
VORN_CHECK_CHOICE(kTailReversal);

// BandWidth follows the channel mode: key "2" of its section for analog channels, "3" otherwise.
inline constexpr const char* kBandWidthSection = "BandWidth";
constexpr std::uint32_t BandWidthForMode(int mode) {
    return mode == kModeAnalog ? 2u : 3u;
}

}  // namespace vorn::channel_choice
