#pragma once

#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/FiveToneSystemLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// Language list sections; the stored byte is the list position.
inline constexpr std::string_view kFiveToneSystemList = "5ToneSystem";
inline constexpr std::string_view kFiveToneGroupRepeatList = "5ToneGroupRepeat";

// The 5-tone system record of the working image. The two single tones are reached by index 0 or
// 1; an index outside reads as 0 and is not written.
class FiveToneSystem : public RecordView<FiveToneSystemLayout> {
public:
    explicit FiveToneSystem(CodeplugImage& image);

    // Tenths of a hertz.
    int ToneFrequency(int tone) const;
    void SetToneFrequency(int tone, int tenthsOfHertz) const;
    // Milliseconds, stored / 10.
    int ToneDurationMs(int tone) const;
    void SetToneDurationMs(int tone, int milliseconds) const;
    int PreCarrierTimeMs() const;
    void SetPreCarrierTimeMs(int milliseconds) const;

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    std::uint8_t* WordOf(std::size_t firstOffset, int tone) const;
};

}  // namespace vorn
