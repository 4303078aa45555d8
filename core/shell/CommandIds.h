/*
 * Holds the integer command ids that the menu table, toolbar list, accelerators and tooltip lookup
 * all share. ToolTipText builds its key as "IDS_TIP_" followed by the decimal id, so changing a
 * value here also changes which language text is used for that command's tip.
 */
#pragma once

namespace vorn::command {

// The program's command ids. Menu and toolbar entries, accelerators and tooltips ("IDS_TIP_%d")
// are keyed by them.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kAppExit = 57665;
inline constexpr int kAppAbout = 57664;
inline constexpr int kFileRecentFirst = 57616;  // the recent files, one id each

// These ids are not contiguous, so code must name each one instead of stepping through a range.
inline constexpr int kEditBasicInfo = 32772;
inline constexpr int kEditKeySetting = 32774;
inline constexpr int kEditAlertTone = 32775;
inline constexpr int kEditOptionFeature = 32776;
inline constexpr int kEditChannel = 32777;
inline constexpr int kEditScan = 32778;
inline constexpr int kEditEmergency = 32779;
inline constexpr int kEditBasicSetting = 32781;
inline constexpr int kEditContact = 32782;
inline constexpr int kEditRxGroup = 32788;
inline constexpr int kEditEncrypt = 32789;
inline constexpr int kEditAnalogEmergency = 32792;
inline constexpr int kEditDtmfSystem = 32793;
inline constexpr int kEdit5ToneSystem = 32794;
inline constexpr int kEditEncodeSequence = 32795;
inline constexpr int kEditQuickText = 32796;
inline constexpr int kEditDisplayControl = 32797;

// Read, write and test mode all have Ctrl accelerators in MenuCommands; whether test mode also
// gets a menu item depends on the settings.
inline constexpr int kProgramRead = 32783;
inline constexpr int kProgramWrite = 32784;
inline constexpr int kProgramTestMode = 32790;

inline constexpr int kSettingChinese = 32785;
inline constexpr int kSettingEnglish = 32786;
inline constexpr int kSettingPort = 32791;

// The toolbar and status bar ids lie far above the tree bar's id, though all three sit in the View
// menu.
inline constexpr int kViewTreeBar = 32771;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;

inline constexpr int kHelpHelp = 32787;

}  // namespace vorn::command
