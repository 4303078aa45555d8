/*
 * Runs the main window. The constructor builds actions, menus, toolbar, status bar and tree bar in
 * that order, because the menus, toolbar and tree bar look up actions by command id. openViews_
 * holds at most one editor window per navigator node: OpenView fills it, ForgetView and
 * CloseEditorWindows empty it, and RefreshUserInterface retitles its windows. A 100 ms timer
 * redraws the status panes and the modified marker. Closing the window first goes through the save
 * prompt, and only then is the layout stored.
 */
#include "app/frame/CMainFrame.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>
#include <ctime>

#include "app/frame/AboutBox.h"
#include "app/frame/CChildFrame.h"
#include "app/frame/Icons.h"
#include "app/frame/PaneFocus.h"
#include "app/frame/StatusPanesBar.h"
#include "app/navigator/NavigatorTree.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/shell/CommandIds.h"
#include "core/shell/FrameTexts.h"
#include "editors/framework/FormView.h"
#include "widgets/QtText.h"

namespace vorn {

// documents_ is given recent_, which is declared and therefore constructed before it.
CMainFrame::CMainFrame(DocumentSession& session, const ViewTemplates& templates,
                       FileChooser& chooser, const QString& layoutPath, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      templates_(templates),
      recent_(layoutPath),
      documents_(session, *this, chooser, recent_),
      layout_(layoutPath),
      workspace_(new QMdiArea(this)) {
    const auto& app = session_.App();
    titlePrefix_ = ToQt(MainWindowTitle(app.ModelName(), app.Text("IDS_AboutVersion")));
    setCentralWidget(workspace_);
    setWindowIcon(PaintedIcon(IconKind::Radio));
    workspace_->setBackground(QColor(0xab, 0xab, 0xab));

    CreateActions();
    CreateMenus();
    CreateToolbar();
    statusPanes_ = new StatusPanesBar(this);
    setStatusBar(statusPanes_);
    CreateTreeBar();
    InstallPaneSwitching(this, navigator_, workspace_);
    // Restore returning false means no layout was remembered, so the tree bar is fitted to its
    // labels at the first RefreshUserInterface.
    fitTreeBar_ = !layout_.Restore(*this);
    // The check marks are read after Restore, because a restored layout may have hidden either
    // bar.
    Action(command::kViewTreeBar)->setChecked(!treeBar_->isHidden());
    Action(command::kViewToolbar)->setChecked(!toolbar_->isHidden());

    connect(&session_, &DocumentSession::imageChanged, this, &CMainFrame::ShowModifiedState);
    connect(&statusTimer_, &QTimer::timeout, this, &CMainFrame::UpdateStatusBar);
    statusTimer_.start(100);
    // These list nodes start collapsed; a node missing from the navigator is skipped.
    for (int n : {node::kChannels, node::kScanLists, node::kReceiveGroups}) {
        if (auto* item = navigator_->NodeItem(n)) item->setExpanded(false);
    }
    session_.SetCurrentSubItem(1);
    BuildMenuTexts();
    UpdateStatusBar();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateTreeBar() {
    // The initial 200-pixel width is also the smallest width FitTreeBarToLabels will set.
    treeBar_ = new DockingBar("Tree Bar", "TreeBar", QSize(200, 200), this);
    navigator_ = new NavigatorTree(session_, treeBar_);
    treeBar_->setWidget(navigator_);
    navigator_->setAccessibleName(treeBar_->windowTitle());
    treeBar_->DockInto(*this, Qt::LeftDockWidgetArea);
    navigator_->BuildFixedNodes();
    // Queued, so the view opens only after the navigator's own signal handling has returned.
    connect(navigator_, &NavigatorTree::openViewRequested, this, &CMainFrame::OpenView,
            Qt::QueuedConnection);
    connect(navigator_, &NavigatorTree::showEntryRequested, this,
            &CMainFrame::ShowEntryInOpenEditor);
    auto* toggle = Action(command::kViewTreeBar);
    connect(treeBar_, &QDockWidget::visibilityChanged, toggle,
            [this, toggle] { toggle->setChecked(!treeBar_->isHidden()); });
}

QAction* CMainFrame::Action(int commandId) const {
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::SetCommandHandler(int commandId, std::function<void()> handler) {
    handlers_[commandId] = std::move(handler);
    // A null handler leaves the action disabled. A handler for an id with no action is still
    // stored, but nothing triggers it.
    if (auto* action = Action(commandId)) action->setEnabled(handlers_[commandId] != nullptr);
}

QString CMainFrame::NodeText(int node) const {
    return ToQt(session_.Texts().Numbered(kTreeSection, node));
}

CChildFrame* CMainFrame::ViewWindow(int node) const {
    const auto it = openViews_.find(node);
    return it == openViews_.end() ? nullptr : it->second;
}

void CMainFrame::OpenView(int node, int subItem) {
    // Ids outside the range 1 to kCount - 1 are ignored.
    if (node <= 0 || node >= node::kCount) return;
    if (auto* frame = ViewWindow(node)) {
        frame->show();
        workspace_->setActiveSubWindow(frame);
        frame->raise();
        navigator_->setFocus();
        // The radio information window is only ever hidden, never destroyed, so its form is
        // refreshed each time it is brought back.
        if (node == node::kRadioInfo) frame->Form()->OnUpdate();
        if (IsListNode(node)) {
            session_.SetCurrentSubItem(subItem);
            frame->Form()->ShowEntry(subItem);
        }
        return;
    }
    // The current sub item is set before the form is created.
    if (IsListNode(node)) session_.SetCurrentSubItem(subItem);
    FormView* form = templates_.Create(ViewTemplates::IndexOfNode(node), session_);
    // A node with no registered template opens nothing.
    if (!form) return;
    auto* frame = new CChildFrame(node, form);
    workspace_->addSubWindow(frame);
    openViews_[node] = frame;
    connect(frame, &CChildFrame::closedForGood, this, &CMainFrame::ForgetView);
    if (const QString caption = NodeText(node); !caption.isEmpty()) frame->setWindowTitle(caption);
    form->OnUpdate();
    frame->show();
    frame->FitToForm();
    if (node == node::kRadioInfo) frame->move(frame->pos() + QPoint(5, 30));
    workspace_->setActiveSubWindow(frame);
}

void CMainFrame::ShowEntryInOpenEditor(int node, int subItem) {
    session_.SetCurrentSubItem(subItem);
    if (auto* frame = ViewWindow(node)) frame->Form()->ShowEntry(subItem);
}

void CMainFrame::ForgetView(int node) {
    openViews_.erase(node);
}

void CMainFrame::CloseEditorWindows() {
    // Each window is erased from the table and disconnected before it is closed, so that
    // closedForGood cannot call ForgetView and erase an entry while this loop is iterating.
    for (auto it = openViews_.begin(); it != openViews_.end();) {
        if (it->first == node::kRadioInfo) {
            ++it;
            continue;
        }
        auto* frame = it->second;
        it = openViews_.erase(it);
        disconnect(frame, &CChildFrame::closedForGood, this, &CMainFrame::ForgetView);
        frame->close();
    }
    // Afterwards the radio information window is shown and made active, even if it had been
    // hidden.
    if (auto* info = ViewWindow(node::kRadioInfo)) {
        info->show();
        workspace_->setActiveSubWindow(info);
    }
}

// "[*]" is where the platform shows its modified marker.
void CMainFrame::DocumentRetitled() {
    setWindowTitle(ToQt(MainWindowCaption(FromQt(titlePrefix_), session_.Document().Title())) +
                   "[*]");
    ShowModifiedState();
}

void CMainFrame::ShowModifiedState() {
    setWindowModified(session_.Document().IsModified());
}

void CMainFrame::RefreshUserInterface() {
    navigator_->ResetTexts();
    for (const auto& [node, frame] : openViews_) {
        if (const QString caption = NodeText(node); !caption.isEmpty())
            frame->setWindowTitle(caption);
    }
    BuildMenuTexts();
    navigator_->RebuildEntries();
    session_.UpdateAllViews();
    UpdateStatusBar();
    // This happens only once, because FitTreeBarToLabels clears the flag.
    if (fitTreeBar_) FitTreeBarToLabels();
}

// Without a remembered layout the tree bar opens wide enough for every label it shows.
void CMainFrame::FitTreeBarToLabels() {
    fitTreeBar_ = false;
    // The bar takes the larger of the two widths: labels needing 260 pixels give 260, while labels
    // needing 150 still give 200.
    const int width = std::max(treeBar_->InitialSize().width(), navigator_->WidthForLabels());
    resizeDocks({treeBar_}, {width}, Qt::Horizontal);
}

void CMainFrame::UpdateStatusBar() {
    const auto& document = session_.Document();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's tm, so no shared static buffer is involved.
    localtime_r(&now, &local);
    statusPanes_->Show(StatusPaneTexts(session_.Texts(), session_.App().ModelName(),
                                       document.LowerLimit(), document.UpperLimit(), local));
    // Every tick too, so that no way of writing the image leaves the marker stale.
    ShowModifiedState();
}

void CMainFrame::SwitchLanguage(const char* name) {
    session_.App().SwitchLanguage(name);
    RefreshUserInterface();
}

void CMainFrame::ShowAbout() {
    AboutBox about(session_.App(), this);
    about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // If the user cancels or the save fails, the window stays open and the layout is not saved.
    if (!documents_.SaveModified()) {
        event->ignore();
        return;
    }
    layout_.Save(*this);
    statusTimer_.stop();
    event->accept();
}

}  // namespace vorn
