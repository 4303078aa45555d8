#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>

#include "app/document/DocumentCommands.h"
#include "editors/framework/ViewTemplates.h"
#include "widgets/DockingBar.h"
#include "widgets/LayoutMemory.h"

namespace vorn {

class CChildFrame;
class NavigatorTree;
class StatusPanesBar;

// The main window: the editor windows in a workspace, the menu bar with its texts from the
// language file, the toolbar, the status bar refreshed every 100 ms and the docking tree bar with
// the navigator. It maps every command to its action and keeps the table of open editor windows.
class CMainFrame : public QMainWindow, public DocumentWindows {
    Q_OBJECT

public:
    CMainFrame(DocumentSession& session, const ViewTemplates& templates, FileChooser& chooser,
               const QString& layoutPath, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Opens the editor of navigator node n (or brings its window forward) showing the entry.
    void OpenView(int node, int subItem);
    CChildFrame* ViewWindow(int node) const;

    // Menus, navigator texts and entries, editor captions, then every view.
    void RefreshUserInterface() override;
    void BuildMenuTexts();
    void UpdateStatusBar();
    void SwitchLanguage(const char* name);
    void ShowAbout();

    // The action of a command id, whether or not the menu shows it.
    QAction* Action(int commandId) const;
    // Gives a command its action; a command without one stays disabled.
    void SetCommandHandler(int commandId, std::function<void()> handler);

    NavigatorTree* Navigator() const { return navigator_; }
    DockingBar* TreeBar() const { return treeBar_; }
    QMdiArea* Workspace() const { return workspace_; }
    StatusPanesBar* StatusBarPanes() const { return statusPanes_; }
    QToolBar* Tools() const { return toolbar_; }
    DocumentCommands& Documents() { return documents_; }
    DocumentSession& Session() const { return session_; }

    // DocumentWindows
    void CloseEditorWindows() override;
    void DocumentRetitled() override;
    // The title's modified marker follows the document.
    void ShowModifiedState();
    QWidget* Owner() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolbar();
    void CreateTreeBar();
    void FillRecentFiles();
    void FillWindowMenu();
    void ArrangeMinimised();
    void ForgetView(int node);
    void FitTreeBarToLabels();
    void ShowEntryInOpenEditor(int node, int subItem);
    QString NodeText(int node) const;

    DocumentSession& session_;
    const ViewTemplates& templates_;
    RecentFiles recent_;
    DocumentCommands documents_;
    LayoutMemory layout_;
    QString titlePrefix_;
    bool fitTreeBar_ = false;

    QMdiArea* workspace_;
    QToolBar* toolbar_ = nullptr;
    StatusPanesBar* statusPanes_ = nullptr;
    DockingBar* treeBar_ = nullptr;
    NavigatorTree* navigator_ = nullptr;
    QTimer statusTimer_;

    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> handlers_;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* radioWideMenu_ = nullptr;
    QMenu* digitalMenu_ = nullptr;
    QMenu* programMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentActions_;
    std::vector<QAction*> windowActions_;

    std::map<int, CChildFrame*> openViews_;
};

}  // namespace vorn
