#pragma once

#include <cstdint>

namespace vorn::channel_choice {

// How the channel's coded bit fields map to the positions of their choice lists. Each list's
// texts are the keys "0", "1", ... of the named language section. A read that gives -1 means the
// stored value has no entry (the list shows no selection).

inline constexpr const char* kChannelModeSection = "ChannelMode";
inline constexpr const char* kChannelTypeSection = "ChannelType";
inline constexpr const char* kPowerSection = "Power";
inline constexpr const char* kBandWidthSection = "BandWidth";
inline constexpr const char* kAnalogBclModeSection = "AnalogBclMode";
inline constexpr const char* kPoliteModeSection = "PoliteMode";
inline constexpr const char* kTailReversalSection = "TailReversal";

// Channel modes: 0 and 1 mixed (analog and digital fields both active), 2 analog, 3 digital.
inline constexpr int kModeMixedA = 0;
inline constexpr int kModeMixedB = 1;
inline constexpr int kModeAnalog = 2;
inline constexpr int kModeDigital = 3;

constexpr bool IsMixedMode(int mode) {
    return mode == kModeMixedA || mode == kModeMixedB;
}

// ChannelMode and PoliteMode: stored 4..7 are positions 0..3; 0..3 have no position.
constexpr int ChannelModeIndex(std::uint32_t stored) {
    return stored >= 4 && stored <= 7 ? static_cast<int>(stored) - 4 : -1;
}
constexpr std::uint32_t ChannelModeStored(int index) {
    return static_cast<std::uint32_t>(index + 4);
}
constexpr int PoliteModeIndex(std::uint32_t stored) {
    return ChannelModeIndex(stored);
}
constexpr std::uint32_t PoliteModeStored(int index) {
    return ChannelModeStored(index);
}

// Power: stored 1..3 are positions 0..2; a stored 0 reads as the highest position, 2.
constexpr int PowerIndex(std::uint32_t stored) {
    return stored == 0 ? 2 : (stored <= 3 ? static_cast<int>(stored) - 1 : -1);
}
constexpr std::uint32_t PowerStored(int index) {
    return static_cast<std::uint32_t>(index + 1);
}

// AnalogBclMode: stored 1..3 are positions 0..2; 0 has no position.
constexpr int AnalogBclModeIndex(std::uint32_t stored) {
    return stored >= 1 && stored <= 3 ? static_cast<int>(stored) - 1 : -1;
}
constexpr std::uint32_t AnalogBclModeStored(int index) {
    return static_cast<std::uint32_t>(index + 1);
}

// BandWidth follows the channel mode: key "2" of its section for analog channels, "3" otherwise.
constexpr std::uint32_t BandWidthForMode(int mode) {
    return mode == kModeAnalog ? 2u : 3u;
}

// Colour codes 0..63 are stored + 1; a stored byte outside 1..64 reads as 0.
inline constexpr int kColorCodes = 64;
constexpr int ColorCodeIndex(std::uint32_t stored) {
    return stored >= 1 && stored <= kColorCodes ? static_cast<int>(stored) - 1 : 0;
}
constexpr std::uint32_t ColorCodeStored(int index) {
    return static_cast<std::uint32_t>(index + 1);
}

}  // namespace vorn::channel_choice
