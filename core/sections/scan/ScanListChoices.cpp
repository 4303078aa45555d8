/*
 * Converts scan list timing values between their stored integer units and the texts the editor
 * shows, and steps scan back times with wraparound.
 */
#include "core/sections/scan/ScanListChoices.h"

#include <algorithm>
#include <cstdio>

#include "core/encoding/DecimalText.h"

namespace vorn::scan_choice {

// Position 13 gives 13 / 4 = 3 and (13 % 4) * 25 = 25, shown as "3.25".
std::string FormatDwellTime(int position) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", position / 4, (position % 4) * 25);
    return text;
}

std::string FormatScanBackTime(std::uint32_t stored) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u", stored / 10, stored % 10);
    return text;
}

// The added 0.5 rounds the tenths: "2.34" gives 23.9, truncated to 23; "9" gives 90.5, held to 50.
int ScanBackTimeFromText(std::string_view seconds) {
    const double x = ReadLeadingDecimal(seconds) * 10 + 0.5;
    if (x < kScanBackMinimum) return kScanBackMinimum;
    if (x > kScanBackMaximum) return kScanBackMaximum;
    return static_cast<int>(x);
}

// Stored 50 stepped up gives 51 and wraps to 5; stored 5 stepped down wraps to 50.
int StepScanBackTime(std::uint32_t stored, int direction) {
    const int value = static_cast<int>(stored) + (direction < 0 ? -1 : 1);
    if (value > kScanBackMaximum) return kScanBackMinimum;
    if (value < kScanBackMinimum) return kScanBackMaximum;
    return value;
}

}  // namespace vorn::scan_choice
