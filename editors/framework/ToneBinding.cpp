/*
 * Binds an editable tone list to a text field. Fill rebuilds the entries in the current language.
 * An entry chosen from the list commits at once; typed text commits on Enter or on focus-out when
 * it differs from the last fill.
 */
#include "editors/framework/ToneBinding.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/encoding/ToneTables.h"
#include "widgets/QtText.h"

namespace vorn {

ToneBinding::ToneBinding(QComboBox* list, QLabel* label, BoundField<std::string> tone,
                         bool offersNone, Reporter report)
    : ControlBinding(list, label, std::move(report)),
      list_(list),
      tone_(std::move(tone)),
      offersNone_(offersNone) {
    list_->setEditable(true);
    // Typed tones are not added as list entries.
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->lineEdit()->installEventFilter(this);
    // A chosen entry commits even when it equals the one already shown.
    connect(list_, &QComboBox::activated, this,
            [this](int position) { Commit(list_->itemText(position)); });
    connect(list_->lineEdit(), &QLineEdit::returnPressed, this, &ToneBinding::CommitTyped);
}

void ToneBinding::Fill(const LanguageTable& texts) {
    const QSignalBlocker blocker(list_);
    // The none text is read at every fill, so the none entry follows the current language.
    noneText_ = ToQt(texts.Message("IDS_NONE"));
    list_->clear();
    if (offersNone_) list_->addItem(noneText_);
    for (const auto& text : FillToneChoices()) list_->addItem(ToQt(text));
    const std::string stored = tone_.read();
    shown_ = stored.empty() ? noneText_ : ToQt(stored);
    // A stored tone missing from the list gives index -1; setEditText still shows it.
    list_->setCurrentIndex(list_->findText(shown_));
    list_->setEditText(shown_);
    list_->setEnabled(!tone_.ReadOnly());
}

bool ToneBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->lineEdit() && event->type() == QEvent::FocusOut) CommitTyped();
    return QObject::eventFilter(watched, event);
}

void ToneBinding::CommitTyped() {
    if (list_->currentText() != shown_) Commit(list_->currentText());
}

// The "none" text stands for an empty tone field.
void ToneBinding::Commit(const QString& shown) {
    // Even when offersNone is false, typing the none text stores an empty tone.
    Report(CommitField(tone_, shown == noneText_ ? std::string() : FromQt(shown)));
}

}  // namespace vorn
