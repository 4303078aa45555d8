#pragma once

#include <QLineEdit>
#include <QObject>
#include <string>

#include "core/form/BoundField.h"
#include "editors/framework/ControlBinding.h"

namespace vorn {

// A typed text field (a name or text, a frequency, a digital ID): committed on Enter or when it
// loses the focus, and only when its text differs from what it showed. A read-only field is shown
// read-only; a text put into it any other way is taken back when it loses the focus.
class TextBinding : public QObject, public ControlBinding {
public:
    TextBinding(QLineEdit* edit, QLabel* label, BoundField<std::string> field, Reporter report);

    void Fill(const LanguageTable& texts) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit();

    QLineEdit* edit_;
    BoundField<std::string> field_;
    QString shown_;
};

}  // namespace vorn
