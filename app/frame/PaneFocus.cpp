/*
 * Lets F6 and Shift+F6 move keyboard focus between a navigator widget and the workspace's editor
 * window. InstallPaneSwitching adds the two window-wide shortcuts, both calling SwitchPane, which
 * picks the direction from where focus now is. FocusEditor then chooses the control inside the
 * editor that receives focus.
 */
#include "app/frame/PaneFocus.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

namespace vorn {
namespace {

// Null focus never counts as inside a pane.
bool Holds(const QWidget* pane, const QWidget* focused) {
    return focused && (focused == pane || pane->isAncestorOf(focused));
}

// The editor's own focused control when it had one, else its first control in tab order.
void FocusEditor(QMdiSubWindow* window) {
    QWidget* form = window->widget();
    if (!form) return;
    QWidget* target = form->focusWidget();
    // The remembered focus is used only while it is still inside the form; otherwise the focus
    // chain is walked once around, stopping on returning to the form, for the first visible,
    // enabled, tab-focusable descendant, falling back to the form itself.
    if (!target || !Holds(form, target)) {
        target = form;
        for (QWidget* next = form->nextInFocusChain(); next && next != form;
             next = next->nextInFocusChain()) {
            if (Holds(form, next) && next->isVisible() && next->isEnabled() &&
                (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

void SwitchPane(QWidget* navigator, QMdiArea* workspace) {
    // With no active window, the last entry of the activation-history list is used.
    QMdiSubWindow* editor = workspace->activeSubWindow();
    if (!editor) {
        const auto windows = workspace->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!windows.isEmpty()) editor = windows.back();
    }
    // Focus goes to the editor only from the navigator and only if a visible editor exists; any
    // other case, including no focus at all, goes to the navigator, so both keys behave alike.
    if (Holds(navigator, QApplication::focusWidget()) && editor && editor->isVisible()) {
        workspace->setActiveSubWindow(editor);
        FocusEditor(editor);
    } else if (navigator->isVisible()) {
        navigator->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

void InstallPaneSwitching(QMainWindow* window, QWidget* navigator, QMdiArea* workspace) {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        // Parented to the window, which deletes it, and active while focus is anywhere in that
        // window; the connection also ends with the window.
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [navigator, workspace] { SwitchPane(navigator, workspace); });
    }
}

}  // namespace vorn
