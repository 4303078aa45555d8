#pragma once

#include <cstdint>

#include "core/record/Choice.h"

namespace vorn {

// The display editor's lists store their position; their texts are made in code
// (BacklightChoices, KeypadLockChoices). A stored byte past its list shows position 0, and a
// position outside the list stores the nearest one.
inline constexpr std::uint8_t kBacklight10Seconds = 3;
inline constexpr std::uint8_t kKeypadLock30Seconds = 4;

// Always on, always off, then 5, 10, 15, 30 and 60 seconds.
inline constexpr Choice kBacklight =
    Choice("").Run(0, 6).OthersShow(0).ClampPositions().Default(kBacklight10Seconds);
// Never lock, then 5, 10, 15, 30 and 60 seconds.
inline constexpr Choice kKeypadLock =
    Choice("").Run(0, 5).OthersShow(0).ClampPositions().Default(kKeypadLock30Seconds);
VORN_CHECK_CHOICE(kBacklight);
VORN_CHECK_CHOICE(kKeypadLock);

}  // namespace vorn
