/*
 * Builds the About dialog as an icon beside a column of four text labels, with an OK button
 * underneath. Each control is tagged with an id through SetControlId before ApplyDialogTexts runs
 * for the dialog's id. The labels are then set from AboutBoxTexts for the configured model.
 */
#include "app/frame/AboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/Icons.h"
#include "core/shell/FrameTexts.h"
#include "widgets/DialogTexts.h"
#include "widgets/QtText.h"

namespace vorn {

AboutBox::AboutBox(const AppState& app, QWidget* parent) : QDialog(parent) {
    auto* icon = new QLabel;
    icon->setPixmap(PaintedIcon(IconKind::Radio).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    QLabel* labels[4];
    // The order of ids matches the label indexes, so labels[0] holds the program name, which is
    // the one made bold.
    const int ids[4] = {kName, kModel, kVersion, kCopyright};
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel;
        SetControlId(labels[i], ids[i]);
        texts->addWidget(labels[i]);
    }
    QFont bold = labels[0]->font();
    bold.setBold(true);
    labels[0]->setFont(bold);

    auto* ok = new QPushButton;
    SetControlId(ok, kOk);
    ok->setDefault(true);
    // OK is the default button, so Enter closes the dialog as accepted.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    ApplyDialogTexts(this, app.Texts(), kDialog);
    // These texts are set after ApplyDialogTexts, so they are what the labels finally show.
    const auto about = AboutBoxTexts(app.Texts(), app.ModelName());
    labels[0]->setText(ToQt(about.name));
    labels[1]->setText(ToQt(about.model));
    labels[2]->setText(ToQt(about.version));
    labels[3]->setText(ToQt(about.copyright));
}

}  // namespace vorn
