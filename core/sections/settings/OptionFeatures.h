#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/Choice.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/OptionFeaturesLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// Language list section of the battery-save choices; the stored code is the list position.
inline constexpr std::string_view kBatterySaveList = "BatterySave";
inline constexpr std::uint8_t kBatterySaveOneToFour = 3;
// Battery save stores its list position.
inline constexpr Choice kBatterySave =
    Choice(kBatterySaveList).Run(0, 3).Default(kBatterySaveOneToFour);
VORN_CHECK_CHOICE(kBatterySave);

// The option record of the working image. Plain fields are Get<OptionFeaturesLayout::X>() and
// Set<OptionFeaturesLayout::X>(value); the accessors below carry the scaled ones.
class OptionFeatures : public RecordView<OptionFeaturesLayout> {
public:
    explicit OptionFeatures(CodeplugImage& image);

    // Transmit time-out in seconds, stored as seconds / 5; 0 is off.
    int TotSeconds() const;
    void SetTotSeconds(int seconds) const;

    // The VOX fields other than VOX enable are usable only while VOX is on; their values stay.
    bool VoxFieldsEnabled() const;

    // The embedded-information text at 0x0070 (32 UTF-16 code units).
    std::string InformationText() const;
    void SetInformationText(std::string_view text) const;

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    RecordView<InformationTextLayout> information_;
};

}  // namespace vorn
