/*
 * Builds the display texts for the hang time and wake-up preamble choice lists, one text per
 * stored position.
 */
#include "core/sections/digital/BasicSettingsChoices.h"

namespace vorn::basic_settings_choice {

std::string HangTimeText(int index) {
    // Works in tenths to avoid floating point: position 3 gives 15, shown as "1.5"; position 60
    // gives "30.0".
    const int tenths = index * 5;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::vector<std::string> HangTimeChoices() {
    std::vector<std::string> choices;
    for (int index = 0; index < kHangTimeEntries; ++index) choices.push_back(HangTimeText(index));
    return choices;
}

std::vector<std::string> WakeupPreambleChoices() {
    std::vector<std::string> choices;
    for (int index = 0; index < kWakeupPreambleEntries; ++index) {
        choices.push_back(std::to_string(index));
    }
    return choices;
}

}  // namespace vorn::basic_settings_choice
