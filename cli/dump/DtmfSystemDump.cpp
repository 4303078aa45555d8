#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/DtmfSystem.h"

namespace vorn::cli {

// Times in milliseconds; the D code 1..16, null for none.
Json DumpDtmfSystem(const CPcSoftwareDoc& document) {
    using L = DtmfSystemLayout;
    CodeplugImage copy = document.Image();  // records write through their views
    const DtmfSystem record(copy);
    Json json;
    json["firstDigitTimeMs"] = record.TimeMs<L::FirstDigitTime>();
    json["firstDigitDelayMs"] = record.TimeMs<L::FirstDigitDelay>();
    json["digitIntervalMs"] = record.TimeMs<L::DigitInterval>();
    json["digitDurationMs"] = record.TimeMs<L::DigitDuration>();
    const auto dCode = record.Get<L::DCode>();
    json["dCode"] = dCode == 0 ? Json(nullptr) : Json(dCode);
    return json;
}

}  // namespace vorn::cli
