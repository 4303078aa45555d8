/*
 * Builds the JSON for the radio information block. Most values come from the document's own
 * accessors and formatters, and two runs of raw bytes at fixed image offsets are written as hex
 * text.
 */
#include <cstdio>

#include "cli/dump/SectionDumps.h"
#include "core/RadioInfoText.h"

namespace vorn::cli {
namespace {

// Two uppercase hex digits per byte with no separator: bytes 0x0A and 0xFF give "0AFF". Each pair
// buffer holds two digits and the terminator.
std::string Hex(const CodeplugImage& image, std::size_t at, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", image[at + i]);
        text += pair;
    }
    return text;
}

}  // namespace

Json DumpRadioInformation(const CPcSoftwareDoc& document) {
    const auto& image = document.Image();
    const int bandIndex = image[0x08];
    Json json;
    json["modelName"] = document.ModelName();
    // A stored byte of 16 or more is reported as null instead of as a band index.
    json["bandIndex"] = bandIndex < 16 ? Json(bandIndex) : Json(nullptr);
    json["bandCode"] = Hex(image, 0x09, 4);
    json["lowerLimit"] = document.FormatBandLimit(0);
    json["upperLimit"] = document.FormatBandLimit(1);
    json["programmingTime"] = FormatProgrammingTime(document.ProgrammingTime());
    json["checkBytes"] = Hex(image, 0x37, 4);
    json["pcSoftwareVersion"] = FormatVersion(document.PcSoftwareVersion());
    json["serialNumber"] = document.SerialNumber();
    json["hardwareVersion"] = FormatVersion(document.HardwareVersion());
    return json;
}

}  // namespace vorn::cli
