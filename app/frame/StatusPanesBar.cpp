/*
 * Builds a status bar of four fixed-width, centred, sunken labels and refreshes their texts from a
 * StatusPanes value. Index i ties label i to kPaneIds[i], StatusPanes::kWidths[i] and the i-th
 * text in Show.
 */
#include "app/frame/StatusPanesBar.h"

#include "widgets/QtText.h"

namespace vorn {

StatusPanesBar::StatusPanesBar(QWidget* parent) : QStatusBar(parent) {
    setMinimumHeight(25);
    setSizeGripEnabled(true);
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QLabel(this);
        // Names are "pane" plus the id: label 0 is pane102.
        pane->setObjectName(QString("pane%1").arg(kPaneIds[i]));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFixedWidth(StatusPanes::kWidths[i]);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        addWidget(pane);
        panes_[i] = pane;
    }
}

void StatusPanesBar::Show(const StatusPanes& panes) {
    const std::array<const std::string*, 4> texts = {&panes.model, &panes.copyright, &panes.band,
                                                     &panes.time};
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        const QString text = ToQt(*texts[i]);
        // Only changed texts are set, so repeated calls with the same values leave the labels
        // untouched.
        if (panes_[i]->text() != text) panes_[i]->setText(text);
    }
}

}  // namespace vorn
