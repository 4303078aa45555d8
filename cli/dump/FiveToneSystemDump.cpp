#include "cli/dump/SectionDumps.h"
#include "cli/dump/Tenths.h"
#include "core/sections/settings/FiveToneSystem.h"

namespace vorn::cli {

// Choices as list positions, frequencies in hertz as "2700.0", times in milliseconds.
Json DumpFiveToneSystem(const CPcSoftwareDoc& document) {
    using L = FiveToneSystemLayout;
    CodeplugImage copy = document.Image();  // records write through their views
    const FiveToneSystem record(copy);
    Json json;
    json["system"] = record.Get<L::System>();
    json["groupCallTone"] = record.Get<L::GroupCallTone>();
    json["repeatTone"] = record.Get<L::RepeatTone>();
    for (int tone = 0; tone < 2; ++tone) {
        const std::string name = "tone" + std::to_string(tone + 1);
        json[name + "Frequency"] =
            FormatTenths(static_cast<std::uint32_t>(record.ToneFrequency(tone)));
        json[name + "DurationMs"] = record.ToneDurationMs(tone);
    }
    json["preCarrierTimeMs"] = record.PreCarrierTimeMs();
    return json;
}

}  // namespace vorn::cli
