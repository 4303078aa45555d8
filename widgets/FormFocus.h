#pragma once

#include <QWidget>

namespace vorn {

// A form takes the keyboard focus back when one of its fields is left with Enter or Escape; the
// field commits its text on losing the focus.
void MarkAsForm(QWidget* form);
// The nearest marked form around the widget (else its top-level window) takes the focus.
void ReturnFocusToForm(QWidget* from);

}  // namespace vorn
