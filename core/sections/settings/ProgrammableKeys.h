#pragma once

#include <string_view>

#include "core/CodeplugImage.h"
#include "core/RadioModels.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/KeyFunctionChoices.h"
#include "core/sections/settings/ProgrammableKeysLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// The programmable key record of the working image, key slots by list position.
class ProgrammableKeys : public RecordView<ProgrammableKeysLayout> {
public:
    explicit ProgrammableKeys(CodeplugImage& image);

    // Slot 0..7; a slot outside that range reads as position 0 and is not written.
    int SlotPosition(int slot) const;
    void SetSlotPosition(int slot, int position) const;

    // Long-press time in milliseconds, stored in units of 100 ms.
    int LongPressTimeMs() const;
    void SetLongPressTimeMs(int milliseconds) const;

    // Side key 3 exists on model RM330 only; its choices are hidden for every other model.
    static bool HasSideKey3(std::string_view model) { return ModelTraits(model).sideKey3; }

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    std::uint8_t* SlotByte(int slot) const;
};

}  // namespace vorn
