#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "core/LanguageTable.h"
#include "core/Outcome.h"

namespace vorn {

// One control of a form bound to one field of the image. It shows the field's value (Fill, with
// its change signals blocked) and hands what the user committed to the core's commit rule; the
// outcome goes to the form's one reporting path, which refreshes every form that shows the
// section, this one included.
class ControlBinding {
public:
    using Reporter = std::function<void(const Outcome&, ControlBinding&)>;

    ControlBinding(QWidget* control, QLabel* label, Reporter report)
        : control_(control), label_(label), report_(std::move(report)) {}
    virtual ~ControlBinding() = default;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    QWidget* Control() const { return control_; }
    QLabel* Label() const { return label_; }

    virtual void Fill(const LanguageTable& texts) = 0;
    // The name assistive tools read: the text of the label the user sees beside the control.
    virtual void NameControl();

protected:
    void Report(const Outcome& outcome) { report_(outcome, *this); }
    QString LabelText() const;

private:
    QWidget* control_;
    QLabel* label_;
    Reporter report_;
};

}  // namespace vorn
