#pragma once

#include <string>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/DisplayChoices.h"
#include "core/sections/settings/DisplayControlLayout.h"

namespace vorn {

class CPcSoftwareDoc;
class LanguageTable;

// The display record of the working image. A stored byte past its list reads as position 0.
class DisplayControl : public RecordView<DisplayControlLayout> {
public:
    static constexpr int kBacklightChoices = kBacklight.Count();
    static constexpr int kKeypadLockChoices = kKeypadLock.Count();

    explicit DisplayControl(CodeplugImage& image);

    int BacklightPosition() const;
    void SetBacklightPosition(int position) const;
    int KeypadLockPosition() const;
    void SetKeypadLockPosition(int position) const;
    bool LedIndicator() const;
    void SetLedIndicator(bool on) const;

    // Menu entry 0..11; setting changes only that entry's bit.
    bool MenuShown(int entry) const;
    void SetMenuShown(int entry, bool shown) const;

    static void WriteDefaults(CPcSoftwareDoc& document);
};

// The choice texts: always on, always off, then 5, 10, 15, 30 and 60 seconds.
std::vector<std::string> BacklightChoices(const LanguageTable& texts);
// Never lock, then 5, 10, 15, 30 and 60 seconds.
std::vector<std::string> KeypadLockChoices(const LanguageTable& texts);

}  // namespace vorn
