/*
 * Applies a NumberFieldSetup to a NumericField and shows a value in it.
 */
#include "core/sections/settings/SettingsNumberFields.h"

#include "core/LanguageTable.h"

namespace vorn {

void ShowNumberField(NumericField& field, const NumberFieldSetup& setup, const LanguageTable& texts,
                     int value) {
    field.SetUp(setup.minimum, setup.maximum, setup.characterLimit, setup.step, setup.wrap);
    // A setup without a special key gets no special value, and the show call is told so.
    const bool special = !setup.specialKey.empty();
    if (special) field.SetSpecial(setup.specialValue, texts.Message(setup.specialKey));
    if (setup.display == NumberDisplay::Tenths) {
        field.ShowTenths(value, special);
    } else {
        field.ShowValue(value, special);
    }
}

}  // namespace vorn
