#pragma once

#include <cstdint>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/Choice.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/FiveToneSystemLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// Language list sections; the stored byte is the list position.
inline constexpr std::string_view kFiveToneSystemList = "5ToneSystem";
inline constexpr std::string_view kFiveToneGroupRepeatList = "5ToneGroupRepeat";
inline constexpr std::uint8_t kCcir = 0;
inline constexpr std::uint8_t kDigitA = 10;
inline constexpr std::uint8_t kDigitE = 14;
// The three lists store their position; the group call and repeat tones are 5-tone digits.
inline constexpr Choice kFiveToneSystemChoice =
    Choice(kFiveToneSystemList).Run(0, 10).Default(kCcir);
inline constexpr Choice kGroupCallToneChoice =
    Choice(kFiveToneGroupRepeatList).Run(0, 15).Default(kDigitA);
inline constexpr Choice kRepeatToneChoice =
    Choice(kFiveToneGroupRepeatList).Run(0, 15).Default(kDigitE);
VORN_CHECK_CHOICE(kFiveToneSystemChoice);
VORN_CHECK_CHOICE(kGroupCallToneChoice);
VORN_CHECK_CHOICE(kRepeatToneChoice);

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
