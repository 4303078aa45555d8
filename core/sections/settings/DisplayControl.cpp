/*
 * Reads and writes the display record by list position and builds the localized texts of its two
 * lists. The backlight and keypad-lock bytes go through their choice lists, and each menu entry is
 * a single bit from the first menu byte. WriteDefaults sets every field for a new image.
 */
#include "core/sections/settings/DisplayControl.h"

#include <algorithm>

#include "core/LanguageTable.h"
#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = DisplayControlLayout;

namespace {

std::vector<std::string> WithSeconds(std::vector<std::string> choices, const LanguageTable& texts) {
    const std::string seconds = texts.Message("IDS_SENCODE");
    // Each number gets the localized seconds text appended, so the five timed choices follow the
    // fixed ones. This gives seven backlight texts and six keypad-lock texts.
    for (const char* number : {"5", "10", "15", "30", "60"}) choices.push_back(number + seconds);
    return choices;
}

}  // namespace

DisplayControl::DisplayControl(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

int DisplayControl::BacklightPosition() const {
    return kBacklight.PositionOf(Get<L::Backlight>());
}
void DisplayControl::SetBacklightPosition(int position) const {
    Set<L::Backlight>(kBacklight.StoredAt(position));
}
int DisplayControl::KeypadLockPosition() const {
    return kKeypadLock.PositionOf(Get<L::KeypadLock>());
}
void DisplayControl::SetKeypadLockPosition(int position) const {
    Set<L::KeypadLock>(kKeypadLock.StoredAt(position));
}
bool DisplayControl::LedIndicator() const {
    // Only a stored 1 reads as on; any other byte reads as off.
    return Get<L::LedIndicator>() == 1;
}
void DisplayControl::SetLedIndicator(bool on) const {
    Set<L::LedIndicator>(on ? 1 : 0);
}

bool DisplayControl::MenuShown(int entry) const {
    if (entry < 0 || entry >= L::kMenuEntries) return false;
    // Entry n is bit n % 8 of byte n / 8, counted from the first menu byte; entry 10 is bit 2 of
    // the second byte.
    return (Bytes()[L::MenuContacts::kOffset + entry / 8] >> (entry % 8)) & 1;
}

void DisplayControl::SetMenuShown(int entry, bool shown) const {
    if (entry < 0 || entry >= L::kMenuEntries) return;
    std::uint8_t& byte = Bytes()[L::MenuContacts::kOffset + entry / 8];
    const auto bit = static_cast<std::uint8_t>(1u << (entry % 8));
    byte = shown ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

void DisplayControl::WriteDefaults(CPcSoftwareDoc& document) {
    const DisplayControl display(document.Image());
    // Stored 3 is the 10-second backlight, and stored 4 is the 30-second keypad lock.
    display.Set<L::Backlight>(kBacklight.DefaultStored());
    display.Set<L::KeypadLock>(kKeypadLock.DefaultStored());
    display.SetLedIndicator(true);
    // Because each entry is set bit by bit, the radio's bits 4-7 of byte 0x04 stay as they were.
    for (int entry = 0; entry < L::kMenuEntries; ++entry) display.SetMenuShown(entry, true);
}

std::vector<std::string> BacklightChoices(const LanguageTable& texts) {
    return WithSeconds({texts.Message("IDS_ALWAYSON"), texts.Message("IDS_ALWAYSOFF")}, texts);
}

std::vector<std::string> KeypadLockChoices(const LanguageTable& texts) {
    return WithSeconds({texts.Message("IDS_ALWAYSUNLOCK")}, texts);
}

}  // namespace vorn
