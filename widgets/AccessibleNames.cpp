/*
 * Removes mnemonic marks by skipping each '&' and keeping the character after it, so "&&" yields
 * "&".
 */
#include "widgets/AccessibleNames.h"

namespace vorn {

QString VisibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        visible += text[i];
    }
    return visible;
}

}  // namespace vorn
