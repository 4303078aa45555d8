#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>

#include "core/shell/FrameTexts.h"

namespace vorn {

// The four panes of the status bar: model, copyright, band and time, each centred.
class StatusPanesBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kPaneIds[4] = {102, 103, 104, 105};
    explicit StatusPanesBar(QWidget* parent = nullptr);

    void Show(const StatusPanes& panes);
    QString PaneText(int pane) const { return panes_[static_cast<std::size_t>(pane)]->text(); }

private:
    std::array<QLabel*, 4> panes_{};
};

}  // namespace vorn
