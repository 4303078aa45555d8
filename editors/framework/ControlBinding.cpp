/*
 * Gives a bound control its accessible name from its label's visible text; without a label the
 * name is left unchanged.
 */
#include "editors/framework/ControlBinding.h"

#include "widgets/AccessibleNames.h"

namespace vorn {

QString ControlBinding::LabelText() const {
    return label_ ? VisibleText(label_->text()) : QString();
}

void ControlBinding::NameControl() {
    if (label_) control_->setAccessibleName(LabelText());
}

}  // namespace vorn
