#pragma once

#include <QComboBox>
#include <QObject>

#include "core/form/ChoiceField.h"
#include "editors/framework/ControlBinding.h"

namespace vorn {

// A choice list filled from its language list section; choosing an entry (activation, by mouse
// or keyboard) stores that entry's value.
class ChoiceBinding : public QObject, public ControlBinding {
public:
    ChoiceBinding(QComboBox* list, QLabel* label, BoundField<int> storedValue, const Choice& choice,
                  Reporter report);

    void Fill(const LanguageTable& texts) override;

private:
    QComboBox* list_;
    BoundField<int> storedValue_;
    const Choice& choice_;
};

}  // namespace vorn
