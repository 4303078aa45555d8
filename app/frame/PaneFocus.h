#pragma once

class QMainWindow;
class QMdiArea;
class QWidget;

namespace vorn {

// F6 and Shift+F6 move the keyboard focus to the next and the previous pane: from the navigator
// to the active editor window and back (with two panes both keys alternate).
void InstallPaneSwitching(QMainWindow* window, QWidget* navigator, QMdiArea* workspace);

}  // namespace vorn
