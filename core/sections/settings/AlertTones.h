#pragma once

#include <string_view>

#include "core/CodeplugImage.h"
#include "core/RadioModels.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/AlertToneChoices.h"
#include "core/sections/settings/AlertTonesLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// The alert-tone record of the working image. Tone slots, the announcement language and the
// fixed volumes are reached by list position here; the two flags are Get/Set of their fields
// (the stored bit is the list position).
class AlertTones : public RecordView<AlertTonesLayout> {
public:
    static constexpr int kFixedVolumes = 3;  // voice, alert tone, side tone
    static constexpr int kLevels = 10;       // volume levels 1..10 at positions 0..9

    explicit AlertTones(CodeplugImage& image);

    // Tone slot 0..19; a slot outside reads as position 0 and is not written.
    int SlotPosition(int slot) const;
    void SetSlotPosition(int slot, int position) const;

    // Fixed volume 0..2 as list position (level - 1, so a damaged level 0 reads -1: no selection).
    int FixedVolumePosition(int index) const;
    void SetFixedVolumePosition(int index, int position) const;

    int AnnounceLanguagePosition() const;
    void SetAnnounceLanguagePosition(int position) const;

    // While alert tones are disabled (position 0) the twenty slot lists and the fixed alert-tone
    // volume are disabled; the voice-volume fields are not.
    bool ToneListsEnabled() const { return Get<AlertTonesLayout::AlertToneEnable>() != 0; }

    // The announcement language is not offered on model RM350.
    static bool HasAnnounceLanguage(std::string_view model) {
        return ModelTraits(model).announceLanguage;
    }

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    std::uint8_t* FixedVolumeByte(int index) const;
};

}  // namespace vorn
