#include "core/encoding/Frequency.h"

#include "core/encoding/DecimalText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vorn {
namespace {

// Nine digits of hertz: the field's eight digits and the 1 Hz digit it drops.
constexpr std::int64_t kHighestHertz = 999'999'999;

// Brings a frequency in hertz onto the channel raster. A value within the same kHz as the nearest
// 6.25 kHz step (rounded up from 750 Hz below it) takes that step; otherwise a value already on
// the 2.5 or 3.125 kHz raster stays, and anything else drops to the 2.5 kHz step below.
std::int64_t SnapToRaster(std::int64_t hertz) {
    const std::int64_t nearest = (hertz + 750) / 6250 * 6250;
    if (hertz / 1000 == nearest / 1000) return nearest;
    if (hertz % 2500 == 0 || hertz % 3125 == 0) return hertz;
    return hertz / 2500 * 2500;
}

std::uint8_t PackBcdPair(std::int64_t twoDigits) {
    return static_cast<std::uint8_t>((twoDigits / 10) << 4 | (twoDigits % 10));
}

}  // namespace

std::string FormatFrequency(std::span<const std::uint8_t, 4> field) {
    std::string digits;
    if (field[3] <= 0x99) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%x%x.%x%02x%02x", unsigned{field[3]},
                      unsigned{field[2]} >> 4, unsigned{field[2]} & 0x0Fu, unsigned{field[1]},
                      unsigned{field[0]});
        digits = buffer;
    }
    std::string withoutPoint = digits;
    if (const auto point = withoutPoint.find('.'); point != std::string::npos) {
        withoutPoint.erase(point, 1);
    }
    const std::int64_t hertz = ReadLeadingInteger(withoutPoint) * 10;
    const bool onWholeRaster = hertz % 6250 == 0 || hertz % 2500 == 0;
    return digits + (onWholeRaster ? "0" : "5");
}

void EncodeFrequency(std::string_view text, std::span<std::uint8_t, 4> field) {
    if (text.empty()) {
        std::fill(field.begin(), field.end(), std::uint8_t{0xFF});
        return;
    }
    const std::int64_t hertz =
        SnapToRaster(std::clamp<std::int64_t>(ReadScaledInteger(text, 6), 0, kHighestHertz));
    // Below 100 MHz the leading digits are zero, so a 50 MHz text still lands in its own digits.
    std::int64_t tens = hertz / 10;
    for (auto& byte : field) {
        byte = PackBcdPair(tens % 100);
        tens /= 100;
    }
}

int CompareWithBand(std::string_view text, int lowerLimit, int upperLimit) {
    if (text.empty()) return 0;
    const std::int64_t tens = ReadScaledInteger(text, 5);
    if (tens > upperLimit) return 1;
    if (tens < lowerLimit) return -1;
    return 0;
}

std::string FormatBandLimit(int limit) {
    const long long magnitude = std::llabs(static_cast<long long>(limit));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%03lld.%05lld", limit < 0 ? "-" : "",
                  magnitude / 100000, magnitude % 100000);
    return buffer;
}

}  // namespace vorn
