#pragma once

#include <string_view>
#include <vector>

namespace vorn {

// Where a command sits in the menu bar.
enum class MenuPlace {
    File,
    Edit,
    EditRadioWide,  // the Edit sub-menu of radio-wide settings
    Edit2,          // the Edit items after the radio-wide sub-menu
    EditDigital,    // the Edit sub-menu of digital settings
    Edit3,          // the Edit items after the digital sub-menu
    Program,
    Setting,
    View,
    Window,
    Help,
    None,  // an accelerator without a menu item
};

struct MenuCommand {
    int id;
    MenuPlace place;
    std::string_view key;          // section "MENU"
    std::string_view accelerator;  // portable key text, empty for none
    int node;                      // the navigator node the command opens, 0 for none
};

// Every command of the menu bar in menu order, with its text key, accelerator and node.
const std::vector<MenuCommand>& MenuCommands();
const MenuCommand* FindMenuCommand(int id);

// The seven top-level menus in order, and the keys of the two Edit sub-menus.
const std::vector<std::string_view>& TopLevelMenuKeys();
inline constexpr std::string_view kRadioWideMenuKey = "EDIT_RADIOINFO";
inline constexpr std::string_view kDigitalMenuKey = "EDIT_DIGITALSETTING";

// The quick text and display control commands stay in the Edit menu only for these models.
bool EditMenuKeepsQuickTextAndDisplay(std::string_view model);
// The test-mode command has a menu item only when the settings switch it on; its accelerator
// works always.
bool MenuOffersTestMode(int testModeSetting);

// The toolbar's commands in order; 0 stands for a separator.
const std::vector<int>& ToolbarCommands();

}  // namespace vorn
