/*
 * Marks a widget as a form with a dynamic property. ReturnFocusToForm climbs from a widget's
 * parents to the nearest marked form, or else its window, and gives it the focus. Both make sure
 * the target can take focus, since setFocus does nothing on a NoFocus widget.
 */
#include "widgets/FormFocus.h"

namespace vorn {
namespace {
constexpr const char* kFormProperty = "vornForm";
}

void MarkAsForm(QWidget* form) {
    form->setProperty(kFormProperty, true);
    if (form->focusPolicy() == Qt::NoFocus) form->setFocusPolicy(Qt::ClickFocus);
}

void ReturnFocusToForm(QWidget* from) {
    QWidget* target = nullptr;
    for (QWidget* widget = from->parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->property(kFormProperty).toBool()) {
            target = widget;
            break;
        }
    }
    if (!target) target = from->window();
    // Only NoFocus is raised to ClickFocus; other policies are kept.
    if (target->focusPolicy() == Qt::NoFocus) target->setFocusPolicy(Qt::ClickFocus);
    target->setFocus(Qt::OtherFocusReason);
}

}  // namespace vorn
