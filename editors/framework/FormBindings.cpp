/*
 * Creates each control with its label as a row of a group's form layout, records it by control id,
 * and keeps a binding that fills it from its field and reports commits through the form's
 * reporter. Fill and NameControls walk the bindings in the order the controls were declared.
 * Controls added through Own get no binding; they are only named here, from their labels.
 */
#include "editors/framework/FormBindings.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>

#include "editors/framework/CheckBinding.h"
#include "editors/framework/ChoiceBinding.h"
#include "editors/framework/NumberBinding.h"
#include "editors/framework/TextBinding.h"
#include "editors/framework/ToneBinding.h"
#include "widgets/AccessibleNames.h"
#include "widgets/DialogTexts.h"

namespace vorn {
namespace {

constexpr int kFrequencyLimit = 10;

// The validator is parented to the edit it serves, so Qt deletes it together with that edit.
QValidator* Accepting(const char* pattern, QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

}  // namespace

QFormLayout* FormBindings::Group(QBoxLayout* into, int groupId) {
    auto* group = new QGroupBox;
    SetControlId(group, groupId);
    auto* rows = new QFormLayout(group);
    rows->setLabelAlignment(Qt::AlignLeft);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    into->addWidget(group);
    return rows;
}

QLabel* FormBindings::Place(QFormLayout* rows, int labelId, int controlId, QWidget* control) {
    auto* label = new QLabel;
    SetControlId(label, labelId);
    // As the buddy, the label's mnemonic moves the focus to this control.
    label->setBuddy(control);
    SetControlId(control, controlId);
    rows->addRow(label, control);
    // A repeated control id replaces the earlier entry, so Control returns the control declared
    // last.
    controls_[controlId] = control;
    return label;
}

QLineEdit* FormBindings::TextEdit(QFormLayout* rows, int labelId, int controlId,
                                  BoundField<std::string> field, int characterLimit) {
    auto* edit = new QLineEdit;
    // A limit of zero or less keeps the line edit's default maximum length.
    if (characterLimit > 0) edit->setMaxLength(characterLimit);
    QLabel* label = Place(rows, labelId, controlId, edit);
    // Keep appends report_ to the binding's arguments; the binding lives in bindings_ as long as
    // the form does.
    Keep<TextBinding>(edit, label, std::move(field));
    return edit;
}

QLineEdit* FormBindings::Text(QFormLayout* rows, int labelId, int controlId,
                              BoundField<std::string> field, int characterLimit) {
    return TextEdit(rows, labelId, controlId, std::move(field), characterLimit);
}

QLineEdit* FormBindings::Frequency(QFormLayout* rows, int labelId, int controlId,
                                   BoundField<std::string> field) {
    auto* edit = TextEdit(rows, labelId, controlId, std::move(field), kFrequencyLimit);
    // Empty text and digits with at most one point pass, e.g. "145.500" or ".5", while "1.2.3" is
    // refused.
    edit->setValidator(Accepting(R"(\d*\.?\d*)", edit));
    return edit;
}

QLineEdit* FormBindings::DigitalId(QFormLayout* rows, int labelId, int controlId,
                                   BoundField<std::string> field, IdKind kind) {
    auto* edit =
        TextEdit(rows, labelId, controlId, std::move(field), static_cast<int>(kDigitalIdDigits));
    // Contact IDs also accept '*'; other kinds accept digits only.
    edit->setValidator(Accepting(kind == IdKind::Contact ? R"([\d*]*)" : R"(\d*)", edit));
    return edit;
}

NumericSpinField* FormBindings::Number(QFormLayout* rows, int labelId, int controlId,
                                       BoundField<int> field, const NumberFieldSetup& setup) {
    auto* spin = new NumericSpinField;
    QLabel* label = Place(rows, labelId, controlId, spin);
    // The setup is handed on to the binding, which uses it at every fill.
    Keep<NumberBinding>(spin, label, std::move(field), setup);
    return spin;
}

QComboBox* FormBindings::Choice(QFormLayout* rows, int labelId, int controlId,
                                BoundField<int> storedValue, const vorn::Choice& choice) {
    auto* list = new QComboBox;
    QLabel* label = Place(rows, labelId, controlId, list);
    Keep<ChoiceBinding>(list, label, std::move(storedValue), choice);
    return list;
}

QComboBox* FormBindings::Tone(QFormLayout* rows, int labelId, int controlId,
                              BoundField<std::string> tone, bool offersNone) {
    auto* list = new QComboBox;
    QLabel* label = Place(rows, labelId, controlId, list);
    Keep<ToneBinding>(list, label, std::move(tone), offersNone);
    return list;
}

QCheckBox* FormBindings::Check(QFormLayout* rows, int controlId, BoundField<bool> flag) {
    auto* box = new QCheckBox;
    SetControlId(box, controlId);
    // A row without a label: the box spans the whole row.
    rows->addRow(box);
    controls_[controlId] = box;
    Keep<CheckBinding>(box, std::move(flag));
    return box;
}

void FormBindings::Fill(const LanguageTable& texts) {
    for (auto& binding : bindings_) binding->Fill(texts);
}

void FormBindings::NameControls() {
    for (auto& binding : bindings_) binding->NameControl();
    for (auto& [control, label] : ownLabels_) {
        // Own controls have no binding, so their name comes from the label that Place returned.
        control->setAccessibleName(VisibleText(label->text()));
    }
}

QWidget* FormBindings::Control(int controlId) const {
    const auto it = controls_.find(controlId);
    // An id that was never declared gives nullptr.
    return it == controls_.end() ? nullptr : it->second;
}

}  // namespace vorn
