#include "app/frame/CChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollArea>

#include "app/frame/Icons.h"
#include "core/navigator/NavigatorNodes.h"
#include "editors/framework/FormView.h"

namespace vorn {
namespace {

// Scrolls a form that does not fit; asks for the whole form's size otherwise.
class FormScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        if (!widget()) return QScrollArea::sizeHint();
        const QSize form = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        return form.expandedTo(widget()->minimumSize()) + QSize(frame, frame);
    }
};

}  // namespace

CChildFrame::CChildFrame(int node, FormView* form, QWidget* parent)
    : QMdiSubWindow(parent), node_(node), form_(form) {
    auto* scroll = new FormScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // the form and its fields take the focus
    setWidget(scroll);
    setAttribute(Qt::WA_DeleteOnClose, node != node::kRadioInfo);
    setWindowIcon(PaintedIcon(NodeIcon(node, false)));
    // The program's own accelerators (Ctrl+W writes to the radio) come before the window menu's.
    if (systemMenu()) {
        for (auto* action : systemMenu()->actions()) action->setShortcuts({});
    }
}

void CChildFrame::FitToForm() {
    resize(sizeHint());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (node_ == node::kRadioInfo) {
        event->ignore();
        hide();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) emit closedForGood(node_);
}

}  // namespace vorn
