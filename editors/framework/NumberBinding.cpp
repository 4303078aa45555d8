/*
 * Binds a spin field to an int field. Fill shows the stored number and remembers its text; the
 * focus-out filter marks whether the user changed that text; the field's committed signal then
 * commits only in that case. An arrow step commits straight away.
 */
#include "editors/framework/NumberBinding.h"

#include <QEvent>
#include <QSignalBlocker>

namespace vorn {

NumberBinding::NumberBinding(NumericSpinField* spin, QLabel* label, BoundField<int> field,
                             const NumberFieldSetup& setup, Reporter report)
    : ControlBinding(spin, label, std::move(report)),
      spin_(spin),
      field_(std::move(field)),
      setup_(setup) {
    // Installed after the field's own filter, so it runs first and sees the text the user left
    // before the field turns it into a value.
    spin_->Edit()->installEventFilter(this);
    connect(spin_, &NumericSpinField::committed, this, [this](int value) {
        if (edited_) Commit(value);
        // The flag is cleared each time, so a later committed signal without new typing commits
        // nothing.
        edited_ = false;
    });
    connect(spin_, &NumericSpinField::stepped, this, &NumberBinding::Commit);
}

void NumberBinding::Fill(const LanguageTable& texts) {
    const QSignalBlocker blocker(spin_);
    spin_->Edit()->setReadOnly(field_.ReadOnly());
    spin_->ShowNumber(setup_, texts, field_.read());
    // This is the text compared against on focus-out; the refill after a refused edit resets it.
    shown_ = spin_->Text();
    edited_ = false;
}

void NumberBinding::NameControl() {
    ControlBinding::NameControl();
    // The edit and both arrows carry the spin field's accessible name.
    for (QWidget* part :
         {static_cast<QWidget*>(spin_->Edit()), static_cast<QWidget*>(spin_->UpArrow()),
          static_cast<QWidget*>(spin_->DownArrow())}) {
        part->setAccessibleName(spin_->accessibleName());
    }
}

bool NumberBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spin_->Edit() && event->type() == QEvent::FocusOut) {
        edited_ = spin_->Text() != shown_;
    }
    return QObject::eventFilter(watched, event);
}

void NumberBinding::Commit(int value) {
    Report(CommitField(field_, value));
}

}  // namespace vorn
