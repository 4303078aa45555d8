#pragma once

#include <QWidget>

#include "core/LanguageTable.h"

namespace vorn {

// Every control of a form or dialog whose label comes from the language file carries its control
// id; the form itself is keyed by its dialog id.
void SetControlId(QWidget* control, int id);
int ControlIdOf(const QWidget* control);  // 0 when the widget has none

// The caption of the window becomes the "Resource" text of the dialog id (even when empty); each
// control with an id gets its "Resource" text unless that text is empty. Returns the caption.
QString ApplyDialogTexts(QWidget* window, const LanguageTable& texts, int dialogId);

}  // namespace vorn
