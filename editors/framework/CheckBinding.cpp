/*
 * Binds a check box to a boolean field. Fill shows the stored value and read-only state, each
 * toggle commits through CommitField and reports the outcome, and the box's own text becomes its
 * accessible name.
 */
#include "editors/framework/CheckBinding.h"

#include <QSignalBlocker>

#include "widgets/AccessibleNames.h"

namespace vorn {

CheckBinding::CheckBinding(QCheckBox* box, BoundField<bool> flag, Reporter report)
    : ControlBinding(box, nullptr, std::move(report)), box_(box), flag_(std::move(flag)) {
    connect(box_, &QCheckBox::toggled, this, [this](bool on) { Report(CommitField(flag_, on)); });
}

void CheckBinding::Fill(const LanguageTable&) {
    // Blocking signals keeps setChecked from firing toggled and committing the value just read.
    const QSignalBlocker blocker(box_);
    box_->setChecked(flag_.read());
    box_->setEnabled(!flag_.ReadOnly());
}

void CheckBinding::NameControl() {
    box_->setAccessibleName(VisibleText(box_->text()));
}

}  // namespace vorn
