/*
 * Holds the fixed menu table. Each entry gives a command's id, its menu place, its text key in
 * section "MENU", its accelerator and the navigator node it opens. The file also holds the
 * top-level menu keys and the toolbar order. Menu and toolbar builders read these lists, and
 * FindMenuCommand maps a command id back to its entry. Model traits and the test-mode setting
 * decide whether some items are shown.
 */
#include "core/shell/MenuCommands.h"

#include "core/RadioModels.h"
#include "core/shell/CommandIds.h"
#include "core/shell/ViewId.h"

namespace vorn {

using namespace command;

namespace {

// Converts a view to its navigator node (index plus one), so the table can name views while
// storing nodes; Channels, index 5, gives node 6.
constexpr int View(ViewId view) {
    return NodeOfView(view);
}

}  // namespace

const std::vector<MenuCommand>& MenuCommands() {
    using enum ViewId;
    // The table is built once on the first call, and the returned reference stays valid for the
    // rest of the run. The order here is menu order, so the Window items run cascade, tile,
    // arrange rather than in id order. Node 0 marks commands that open no view.
    static const std::vector<MenuCommand> commands = {
        {kFileNew, MenuPlace::File, "FILE_NEW", "Ctrl+N", 0},
        {kFileOpen, MenuPlace::File, "FILE_OPEN", "Ctrl+O", 0},
        {kFileSave, MenuPlace::File, "FILE_SAVE", "Ctrl+S", 0},
        {kFileSaveAs, MenuPlace::File, "FILE_SAVE_AS", "", 0},
        {kAppExit, MenuPlace::File, "APP_EXIT", "", 0},
        {kEditBasicInfo, MenuPlace::Edit, "EDIT_BASICINFO", "", View(RadioInfo)},
        {kEditKeySetting, MenuPlace::EditRadioWide, "EDIT_KEYSETTING", "", View(ProgrammableKeys)},
        {kEditAlertTone, MenuPlace::EditRadioWide, "EDIT_ALERTTONE", "", View(AlertTones)},
        {kEditOptionFeature, MenuPlace::EditRadioWide, "EDIT_OPTIONFEATURE", "",
         View(OptionFeatures)},
        {kEditChannel, MenuPlace::Edit2, "EDIT_CHANNEL", "", View(Channels)},
        {kEditScan, MenuPlace::Edit2, "EDIT_SCAN", "", View(ScanLists)},
        {kEditEmergency, MenuPlace::Edit2, "EDIT_EMERGENCY", "", View(DigitalEmergency)},
        {kEditBasicSetting, MenuPlace::EditDigital, "EDIT_BASICSETTING", "",
         View(DigitalBasicSettings)},
        {kEditContact, MenuPlace::EditDigital, "EDIT_CONTACT", "", View(Contacts)},
        {kEditRxGroup, MenuPlace::EditDigital, "EDIT_RXGROUP", "", View(ReceiveGroups)},
        {kEditEncrypt, MenuPlace::EditDigital, "EDIT_ENCRYPT", "", View(EncryptionKeys)},
        {kEditAnalogEmergency, MenuPlace::Edit3, "EDIT_ANALOGEMERGENCY", "", View(AnalogEmergency)},
        {kEditDtmfSystem, MenuPlace::Edit3, "EDIT_DTMFSYSTEM", "", View(DtmfSystem)},
        {kEdit5ToneSystem, MenuPlace::Edit3, "EDIT_5TONESYSTEM", "", View(FiveToneSystem)},
        {kEditEncodeSequence, MenuPlace::Edit3, "EDIT_ENCODESEQUENCY", "", View(EncodeSequences)},
        {kEditQuickText, MenuPlace::Edit3, "EDIT_QUICKTEXT", "", View(QuickTexts)},
        {kEditDisplayControl, MenuPlace::Edit3, "EDIT_DISPLAYCONTROL", "", View(DisplayControl)},
        {kProgramRead, MenuPlace::Program, "PROGRAM_READDATA", "Ctrl+R", 0},
        {kProgramWrite, MenuPlace::Program, "PROGRAM_WRITEDATA", "Ctrl+W", 0},
        {kProgramTestMode, MenuPlace::Program, "PROGRAM_TESTMODE", "Ctrl+T", 0},
        {kSettingChinese, MenuPlace::Setting, "SETTING_CHINESE", "Ctrl+C", 0},
        {kSettingEnglish, MenuPlace::Setting, "SETTING_ENGLISH", "Ctrl+E", 0},
        {kSettingPort, MenuPlace::Setting, "SETTING_PORT", "Ctrl+P", 0},
        {kViewTreeBar, MenuPlace::View, "VIEW_TREEBAR", "", 0},
        {kViewToolbar, MenuPlace::View, "VIEW_TOOLBAR", "", 0},
        {kViewStatusBar, MenuPlace::View, "VIEW_STATUS_BAR", "", 0},
        {kWindowCascade, MenuPlace::Window, "WINDOW_CASCADE", "", 0},
        {kWindowTileHorz, MenuPlace::Window, "WINDOW_TILE_HORZ", "", 0},
        {kWindowArrange, MenuPlace::Window, "WINDOW_ARRANGE", "", 0},
        {kHelpHelp, MenuPlace::Help, "HELP_HELP", "", 0},
        {kAppAbout, MenuPlace::Help, "APP_ABOUT", "", 0},
    };
    return commands;
}

// Linear search that returns a pointer into the static table, or null when no entry has the id.
// kFilePrint, for example, has an id but no entry.
const MenuCommand* FindMenuCommand(int id) {
    for (const auto& command : MenuCommands()) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

// Same lifetime as the command table; the order is the menu bar's order.
const std::vector<std::string_view>& TopLevelMenuKeys() {
    static const std::vector<std::string_view> keys = {"FILE", "EDIT",   "PROGRAM", "SETTING",
                                                       "VIEW", "WINDOW", "HELP"};
    return keys;
}

bool EditMenuKeepsQuickTextAndDisplay(std::string_view model) {
    return ModelTraits(model).quickTextAndDisplayInEditMenu;
}

// Any nonzero setting counts as on, not just 1.
bool MenuOffersTestMode(int testModeSetting) {
    return testModeSetting != 0;
}

// Zeros in this list are separators, so 0 cannot serve as a toolbar command id.
const std::vector<int>& ToolbarCommands() {
    static const std::vector<int> commands = {
        kFileNew, 0, kFileOpen, kFileSave, kProgramRead, kProgramWrite, kHelpHelp, kAppExit};
    return commands;
}

}  // namespace vorn
