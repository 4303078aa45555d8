#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/encoding/DigitalId.h"
#include "core/form/BoundField.h"
#include "core/form/ChoiceField.h"
#include "core/sections/settings/SettingsNumberFields.h"
#include "editors/framework/ControlBinding.h"
#include "widgets/NumericSpinField.h"

class QBoxLayout;

namespace vorn {

// The controls of one form, each declared once with its control id, the id of its label and the
// field it edits. Declaring a control creates it and its label (labelled by the "Resource" texts
// of those ids, the label tied to the control as its buddy) as a row of the given rows; the
// bindings then fill every control from the image and commit what the user changes through the
// core's commit rules.
class FormBindings {
public:
    explicit FormBindings(ControlBinding::Reporter report) : report_(std::move(report)) {}

    // A frame titled by the "Resource" text of its id, holding rows of labelled controls.
    QFormLayout* Group(QBoxLayout* into, int groupId);

    // A name or text of at most characterLimit characters (0: no limit).
    QLineEdit* Text(QFormLayout* rows, int labelId, int controlId, BoundField<std::string> field,
                    int characterLimit = 0);
    // A MHz text: digits and one decimal point, at most 10 characters.
    QLineEdit* Frequency(QFormLayout* rows, int labelId, int controlId,
                         BoundField<std::string> field);
    // A seven-digit ID; contact IDs may hold "*".
    QLineEdit* DigitalId(QFormLayout* rows, int labelId, int controlId,
                         BoundField<std::string> field, IdKind kind);
    NumericSpinField* Number(QFormLayout* rows, int labelId, int controlId, BoundField<int> field,
                             const NumberFieldSetup& setup);
    // Stored values listed by their choice declaration, which must outlive the form.
    QComboBox* Choice(QFormLayout* rows, int labelId, int controlId, BoundField<int> storedValue,
                      const vorn::Choice& choice);
    QComboBox* Tone(QFormLayout* rows, int labelId, int controlId, BoundField<std::string> tone,
                    bool offersNone = true);
    // A check box labelled by its own "Resource" text.
    QCheckBox* Check(QFormLayout* rows, int controlId, BoundField<bool> flag);
    // A control the form fills and commits by rules of its own; it is placed and labelled here.
    template <class Control>
    Control* Own(QFormLayout* rows, int labelId, int controlId, Control* control) {
        ownLabels_[control] = Place(rows, labelId, controlId, control);
        return control;
    }

    // Every bound control shows its field; change signals are blocked meanwhile.
    void Fill(const LanguageTable& texts);
    // Every control takes its label's current text as its accessible name.
    void NameControls();

    QWidget* Control(int controlId) const;

private:
    QLabel* Place(QFormLayout* rows, int labelId, int controlId, QWidget* control);
    QLineEdit* TextEdit(QFormLayout* rows, int labelId, int controlId,
                        BoundField<std::string> field, int characterLimit);
    template <class Binding, class... Args>
    void Keep(Args&&... args) {
        bindings_.push_back(std::make_unique<Binding>(std::forward<Args>(args)..., report_));
    }

    ControlBinding::Reporter report_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::map<int, QWidget*> controls_;
    std::map<QWidget*, QLabel*> ownLabels_;
};

}  // namespace vorn
