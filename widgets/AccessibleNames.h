#pragma once

#include <QString>

namespace vorn {

// A label or button text as the user reads it: the "&" marks of keyboard mnemonics removed ("&&"
// stays one "&").
QString VisibleText(const QString& text);

}  // namespace vorn
