#pragma once

#include <QCheckBox>
#include <QObject>

#include "core/form/BoundField.h"
#include "editors/framework/ControlBinding.h"

namespace vorn {

// A check box on a flag: every toggle by the user (mouse, space key, assistive action) stores it.
// Its label is its own text.
class CheckBinding : public QObject, public ControlBinding {
public:
    CheckBinding(QCheckBox* box, BoundField<bool> flag, Reporter report);

    void Fill(const LanguageTable& texts) override;
    void NameControl() override;

private:
    QCheckBox* box_;
    BoundField<bool> flag_;
};

}  // namespace vorn
