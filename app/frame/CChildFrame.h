#pragma once

#include <QMdiSubWindow>

namespace vorn {

class FormView;

// The window of one open editor. Its caption is the navigator text of its node. Closing the
// radio information window only hides it, so that the document always keeps one view; any other
// editor window is closed and forgotten.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CChildFrame(int node, FormView* form, QWidget* parent = nullptr);

    int Node() const { return node_; }
    FormView* Form() const { return form_; }
    // Sizes the window to show the whole form.
    void FitToForm();

signals:
    void closedForGood(int node);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int node_;
    FormView* form_;
};

}  // namespace vorn
