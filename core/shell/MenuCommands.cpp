#include "core/shell/MenuCommands.h"

#include "core/shell/CommandIds.h"

namespace vorn {

using namespace command;

const std::vector<MenuCommand>& MenuCommands() {
    static const std::vector<MenuCommand> commands = {
        {kFileNew, MenuPlace::File, "FILE_NEW", "Ctrl+N", 0},
        {kFileOpen, MenuPlace::File, "FILE_OPEN", "Ctrl+O", 0},
        {kFileSave, MenuPlace::File, "FILE_SAVE", "Ctrl+S", 0},
        {kFileSaveAs, MenuPlace::File, "FILE_SAVE_AS", "", 0},
        {kAppExit, MenuPlace::File, "APP_EXIT", "", 0},
        {kEditBasicInfo, MenuPlace::Edit, "EDIT_BASICINFO", "", 1},
        {kEditKeySetting, MenuPlace::EditRadioWide, "EDIT_KEYSETTING", "", 3},
        {kEditAlertTone, MenuPlace::EditRadioWide, "EDIT_ALERTTONE", "", 4},
        {kEditOptionFeature, MenuPlace::EditRadioWide, "EDIT_OPTIONFEATURE", "", 5},
        {kEditChannel, MenuPlace::Edit2, "EDIT_CHANNEL", "", 6},
        {kEditScan, MenuPlace::Edit2, "EDIT_SCAN", "", 7},
        {kEditEmergency, MenuPlace::Edit2, "EDIT_EMERGENCY", "", 8},
        {kEditBasicSetting, MenuPlace::EditDigital, "EDIT_BASICSETTING", "", 10},
        {kEditContact, MenuPlace::EditDigital, "EDIT_CONTACT", "", 11},
        {kEditRxGroup, MenuPlace::EditDigital, "EDIT_RXGROUP", "", 12},
        {kEditEncrypt, MenuPlace::EditDigital, "EDIT_ENCRYPT", "", 13},
        {kEditAnalogEmergency, MenuPlace::Edit3, "EDIT_ANALOGEMERGENCY", "", 14},
        {kEditDtmfSystem, MenuPlace::Edit3, "EDIT_DTMFSYSTEM", "", 15},
        {kEdit5ToneSystem, MenuPlace::Edit3, "EDIT_5TONESYSTEM", "", 16},
        {kEditEncodeSequence, MenuPlace::Edit3, "EDIT_ENCODESEQUENCY", "", 17},
        {kEditQuickText, MenuPlace::Edit3, "EDIT_QUICKTEXT", "", 18},
        {kEditDisplayControl, MenuPlace::Edit3, "EDIT_DISPLAYCONTROL", "", 19},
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

const MenuCommand* FindMenuCommand(int id) {
    for (const auto& command : MenuCommands()) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

const std::vector<std::string_view>& TopLevelMenuKeys() {
    static const std::vector<std::string_view> keys = {"FILE", "EDIT",   "PROGRAM", "SETTING",
                                                       "VIEW", "WINDOW", "HELP"};
    return keys;
}

bool EditMenuKeepsQuickTextAndDisplay(std::string_view model) {
    return model == "RM350" || model == "RM330";
}

bool MenuOffersTestMode(int testModeSetting) {
    return testModeSetting != 0;
}

const std::vector<int>& ToolbarCommands() {
    static const std::vector<int> commands = {
        kFileNew, 0, kFileOpen, kFileSave, kProgramRead, kProgramWrite, kHelpHelp, kAppExit};
    return commands;
}

}  // namespace vorn
