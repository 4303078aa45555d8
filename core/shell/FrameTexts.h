#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/LanguageTable.h"

namespace vorn {

// The texts of the main window around the editors: its title, the status bar panes, the About
// box and the toolbar tips.

// The model, a space and the last five characters of "IDS_AboutVersion" ("RM310 V1.00"); the
// document title follows it in the window's caption.
std::string MainWindowTitle(std::string_view model, std::string_view aboutVersion);
std::string MainWindowCaption(std::string_view title, std::string_view documentTitle);

struct StatusPanes {
    static constexpr int kWidths[4] = {250, 450, 120, 200};
    std::string model;      // model name and "IDS_MODELNAME"
    std::string copyright;  // "IDS_COPYRIGHT"
    std::string band;       // "136MHz - 174MHz"
    std::string time;       // "2024-05-01 12:00:00 "
};
StatusPanes StatusPaneTexts(const LanguageTable& texts, std::string_view model, int lowerLimit,
                            int upperLimit, const std::tm& now);
// Whole MHz of the two limits in 10 Hz units.
std::string BandPaneText(int lowerLimit, int upperLimit);
std::string TimePaneText(const std::tm& now);

struct AboutTexts {
    std::string name;       // control 1900
    std::string model;      // control 1901
    std::string version;    // control 1902
    std::string copyright;  // control 1903
};
AboutTexts AboutBoxTexts(const LanguageTable& texts, std::string_view model);

// "IDS_TIP_<command>" cut to 19 characters.
std::string ToolTipText(const LanguageTable& texts, int commandId);

}  // namespace vorn
