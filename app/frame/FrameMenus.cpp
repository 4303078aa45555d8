// The main window's commands: actions, menus, toolbar and their texts.
#include <QActionGroup>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/frame/CChildFrame.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/Icons.h"
#include "app/frame/StatusPanesBar.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/shell/CommandIds.h"
#include "core/shell/FrameTexts.h"
#include "core/shell/MenuCommands.h"
#include "widgets/QtText.h"

namespace vorn {

using namespace command;

namespace {

// The commands that carry a toolbar icon; the map is built once, on first use.
const std::map<int, IconKind>& ToolbarIcons() {
    static const std::map<int, IconKind> icons = {
        {kFileNew, IconKind::FileNew},
        {kFileOpen, IconKind::FileOpen},
        {kFileSave, IconKind::FileSave},
        {kProgramRead, IconKind::ReadRadio},
        {kProgramWrite, IconKind::WriteRadio},
        {kHelpHelp, IconKind::Help},
        {kAppExit, IconKind::Exit},
    };
    return icons;
}

// Commands whose action is supplied from outside the main window (the radio link and the test
// mode); they stay disabled until one is.
bool HandledOutside(int id) {
    return id == kProgramRead || id == kProgramWrite || id == kProgramTestMode ||
           id == kSettingPort;
}

}  // namespace

void CMainFrame::CreateActions() {
    // One action is created per entry of MenuCommands and kept in actions_ under its id. Later
    // code looks actions up by that id.
    for (const auto& command : MenuCommands()) {
        auto* action = new QAction(this);
        action->setData(command.id);
        if (!command.accelerator.empty()) {
            // PortableText reads accelerator strings such as "Ctrl+S" the same way on every
            // platform.
            action->setShortcut(
                QKeySequence(ToQt(command.accelerator), QKeySequence::PortableText));
        }
        if (const auto icon = ToolbarIcons().find(command.id); icon != ToolbarIcons().end()) {
            action->setIcon(PaintedIcon(icon->second));
        }
        actions_[command.id] = action;
        // Accelerators work whether or not the menu shows the command.
        addAction(action);
        // A command tied to a node opens that node's editor and is enabled only when a template
        // exists for it. List nodes open at the session's current sub item, and other nodes at 0.
        if (command.node != 0) {
            const int node = command.node;
            action->setEnabled(templates_.Has(ViewTemplates::IndexOfNode(node)));
            connect(action, &QAction::triggered, this, [this, node] {
                OpenView(node, IsListNode(node) ? session_.CurrentSubItem() : 0);
            });
            continue;
        }
        if (HandledOutside(command.id)) {
            action->setEnabled(false);
            // The handler is looked up when the action is triggered, so a handler installed or
            // replaced later is the one that runs.
            connect(action, &QAction::triggered, this, [this, id = command.id] {
                if (const auto it = handlers_.find(id); it != handlers_.end() && it->second) {
                    it->second();
                }
            });
        }
    }
    // The file commands go to DocumentCommands; their return values are not used here.
    connect(Action(kFileNew), &QAction::triggered, this, [this] { documents_.FileNew(); });
    connect(Action(kFileOpen), &QAction::triggered, this, [this] { documents_.FileOpen(); });
    connect(Action(kFileSave), &QAction::triggered, this, [this] { documents_.FileSave(); });
    connect(Action(kFileSaveAs), &QAction::triggered, this, [this] { documents_.FileSaveAs(); });
    // Exit closes the window, so it goes through closeEvent and its save prompt.
    connect(Action(kAppExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(kSettingChinese), &QAction::triggered, this,
            [this] { SwitchLanguage("chinese"); });
    connect(Action(kSettingEnglish), &QAction::triggered, this,
            [this] { SwitchLanguage("english"); });
    connect(Action(kWindowCascade), &QAction::triggered, workspace_, &QMdiArea::cascadeSubWindows);
    connect(Action(kWindowTileHorz), &QAction::triggered, workspace_, &QMdiArea::tileSubWindows);
    connect(Action(kWindowArrange), &QAction::triggered, this, &CMainFrame::ArrangeMinimised);
    connect(Action(kAppAbout), &QAction::triggered, this, &CMainFrame::ShowAbout);
    // Help topics has no help to show.
    Action(kHelpHelp)->setEnabled(false);

    auto* toolbarToggle = Action(kViewToolbar);
    auto* statusToggle = Action(kViewStatusBar);
    auto* treeToggle = Action(kViewTreeBar);
    // All three toggles start checked. The constructor corrects the tree bar and toolbar checks
    // after the layout is restored, but the status bar check stays as set here.
    for (auto* toggle : {toolbarToggle, statusToggle, treeToggle}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    connect(toolbarToggle, &QAction::triggered, this,
            [this](bool shown) { toolbar_->setVisible(shown); });
    connect(statusToggle, &QAction::triggered, this,
            [this](bool shown) { statusPanes_->setVisible(shown); });
    connect(treeToggle, &QAction::triggered, this, [this] {
        // The toggle flips the bar's real visibility rather than using the triggered value, then
        // sets the check to match.
        treeBar_->setVisible(treeBar_->isHidden());
        Action(kViewTreeBar)->setChecked(!treeBar_->isHidden());
    });
}

void CMainFrame::CreateMenus() {
    auto* bar = menuBar();
    // Top-level menus start untitled. BuildMenuTexts titles them by position, so this order must
    // match TopLevelMenuKeys.
    fileMenu_ = bar->addMenu(QString());
    editMenu_ = bar->addMenu(QString());
    programMenu_ = bar->addMenu(QString());
    auto* settingMenu = bar->addMenu(QString());
    auto* viewMenu = bar->addMenu(QString());
    windowMenu_ = bar->addMenu(QString());
    auto* helpMenu = bar->addMenu(QString());

    // The two submenus are created up front but attached to Edit only when the first command
    // belonging to each is met.
    radioWideMenu_ = new QMenu(this);
    digitalMenu_ = new QMenu(this);
    bool radioWideAdded = false;
    bool digitalAdded = false;
    const bool testMode = MenuOffersTestMode(session_.App().Config().TestMode());
    for (const auto& command : MenuCommands()) {
        QAction* action = Action(command.id);
        switch (command.place) {
            case MenuPlace::File:
                // Two separators go in before Exit. The first, recentSeparator_, marks where the
                // recent files are inserted.
                if (command.id == kAppExit) {
                    recentSeparator_ = fileMenu_->addSeparator();
                    fileMenu_->addSeparator();
                }
                fileMenu_->addAction(action);
                break;
            case MenuPlace::Edit:
            case MenuPlace::Edit2:
            case MenuPlace::Edit3:
                editMenu_->addAction(action);
                break;
            case MenuPlace::EditRadioWide:
                if (!radioWideAdded) editMenu_->addMenu(radioWideMenu_);
                radioWideAdded = true;
                radioWideMenu_->addAction(action);
                break;
            case MenuPlace::EditDigital:
                if (!digitalAdded) editMenu_->addMenu(digitalMenu_);
                digitalAdded = true;
                digitalMenu_->addAction(action);
                break;
            case MenuPlace::Program:
                // The test mode command is placed only when the configuration offers it; in every
                // case its action stays disabled until a handler is set.
                if (command.id != kProgramTestMode || testMode) programMenu_->addAction(action);
                break;
            case MenuPlace::Setting:
                settingMenu->addAction(action);
                break;
            case MenuPlace::View:
                viewMenu->addAction(action);
                break;
            case MenuPlace::Window:
                windowMenu_->addAction(action);
                break;
            case MenuPlace::Help:
                helpMenu->addAction(action);
                break;
            // These actions belong to no menu, but their accelerators still work because each
            // action was added to the window.
            case MenuPlace::None:
                break;
        }
    }
    // The recent files and the window list are rebuilt every time their menu is about to open.
    connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
    FillRecentFiles();
}

void CMainFrame::CreateToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("ToolBar");
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolbar_->setContentsMargins(1, 1, 1, 1);
    for (int id : ToolbarCommands()) {
        // An id of 0 in ToolbarCommands stands for a separator.
        if (id == 0) {
            toolbar_->addSeparator();
        } else {
            toolbar_->addAction(Action(id));
        }
    }
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &QToolBar::visibilityChanged, this,
            [this](bool shown) { Action(kViewToolbar)->setChecked(shown); });
}

void CMainFrame::BuildMenuTexts() {
    const auto texts = session_.Texts();
    const auto menu = [&](std::string_view key) { return ToQt(texts.Section("MENU", key)); };
    const auto top = menuBar()->actions();
    const auto& keys = TopLevelMenuKeys();
    // Top-level titles are set only when the count matches the key list; otherwise they keep their
    // previous texts.
    if (top.size() == static_cast<qsizetype>(keys.size())) {
        for (qsizetype i = 0; i < top.size(); ++i)
            top[i]->setText(menu(keys[static_cast<std::size_t>(i)]));
    }
    radioWideMenu_->menuAction()->setText(menu(kRadioWideMenuKey));
    digitalMenu_->menuAction()->setText(menu(kDigitalMenuKey));
    // Every command's text comes from the MENU section under its key, so a language switch
    // retitles every menu item.
    for (const auto& command : MenuCommands()) Action(command.id)->setText(menu(command.key));
    for (int id : ToolbarCommands()) {
        if (id != 0) Action(id)->setToolTip(ToQt(ToolTipText(texts, id)));
    }
    // For models that do not keep them, the two items are taken off the Edit menu, but their
    // actions and accelerators remain; removing an item that is already gone does nothing.
    if (!EditMenuKeepsQuickTextAndDisplay(session_.App().Config().Model())) {
        editMenu_->removeAction(Action(kEditQuickText));
        editMenu_->removeAction(Action(kEditDisplayControl));
    }
    menuBar()->update();
}

void CMainFrame::FillRecentFiles() {
    for (auto* action : recentActions_) {
        fileMenu_->removeAction(action);
        // deleteLater is used rather than delete, because this runs from the File menu's
        // aboutToShow.
        action->deleteLater();
    }
    recentActions_.clear();
    const QStringList files = recent_.List();
    // The insertion point is the action just after recentSeparator_. If there is none, value gives
    // null and insertAction appends instead.
    QAction* before =
        fileMenu_->actions().value(fileMenu_->actions().indexOf(recentSeparator_) + 1);
    for (int i = 0; i < files.size(); ++i) {
        // "&1" to "&4" give the entries number keys inside the menu.
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(files[i]), fileMenu_);
        connect(action, &QAction::triggered, this, [this, file = files[i]] {
            // Opening a recent file first offers to save the current document; a cancel leaves
            // everything as it was.
            if (documents_.SaveModified()) {
                documents_.OpenDocumentFile(std::filesystem::path(file.toStdU16String()));
            }
        });
        fileMenu_->insertAction(before, action);
        recentActions_.push_back(action);
    }
    // With no recent files the marker separator is hidden, so only one separator shows before
    // Exit.
    recentSeparator_->setVisible(!files.isEmpty());
}

void CMainFrame::FillWindowMenu() {
    for (auto* action : windowActions_) {
        windowMenu_->removeAction(action);
        action->deleteLater();
    }
    windowActions_.clear();
    int number = 0;
    for (auto* window : workspace_->subWindowList()) {
        // Hidden windows, such as a closed radio information window, are left out, and numbering
        // runs from 1 over the visible ones. A separator goes before the first entry.
        if (window->isHidden()) continue;
        if (number == 0) windowActions_.push_back(windowMenu_->addSeparator());
        ++number;
        auto* action =
            windowMenu_->addAction(QString("&%1 %2").arg(number).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == workspace_->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, window] { workspace_->setActiveSubWindow(window); });
        windowActions_.push_back(action);
    }
}

void CMainFrame::ArrangeMinimised() {
    int x = 0;
    for (auto* window : workspace_->subWindowList()) {
        if (!window->isMinimized() || window->isHidden()) continue;
        const QSize size = window->size();
        // Minimised windows are lined up along the bottom edge from left to right: two
        // 160-pixel-wide windows land at x = 0 and x = 160.
        window->move(x, workspace_->viewport()->height() - size.height());
        x += size.width();
    }
}

}  // namespace vorn
