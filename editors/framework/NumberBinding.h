#pragma once

#include <QObject>

#include "core/form/BoundField.h"
#include "core/sections/settings/SettingsNumberFields.h"
#include "editors/framework/ControlBinding.h"
#include "widgets/NumericSpinField.h"

namespace vorn {

// A numeric spin field on its number model: an arrow step commits at once; a typed value commits
// when the field loses the focus (Enter hands the focus to the form), and only when the user
// changed the text it showed.
class NumberBinding : public QObject, public ControlBinding {
public:
    NumberBinding(NumericSpinField* spin, QLabel* label, BoundField<int> field,
                  const NumberFieldSetup& setup, Reporter report);

    void Fill(const LanguageTable& texts) override;
    void NameControl() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit(int value);

    NumericSpinField* spin_;
    BoundField<int> field_;
    NumberFieldSetup setup_;
    QString shown_;
    bool edited_ = false;
};

}  // namespace vorn
