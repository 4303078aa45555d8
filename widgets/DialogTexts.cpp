/*
 * Labels a window's controls from a LanguageTable. A control is tagged with an integer id stored
 * as a Qt dynamic property, and an id of 0 means untagged. ApplyDialogTexts collects the tagged
 * children, looks their ids up together with the dialog id, sets the window caption and writes
 * each text found onto the matching widget.
 */
#include "widgets/DialogTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "widgets/QtText.h"

namespace vorn {
namespace {

// Dynamic property name; an unset property converts to 0 through toInt.
constexpr const char* kControlIdProperty = "vornControlId";

// Picks the text setter by widget type; any other widget gets its window title set.
void SetControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else {
        control->setWindowTitle(text);
    }
}

}  // namespace

void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

int ControlIdOf(const QWidget* control) {
    return control->property(kControlIdProperty).toInt();
}

QString ApplyDialogTexts(QWidget* window, const LanguageTable& texts, int dialogId) {
    std::vector<QWidget*> controls;
    std::vector<int> ids;
    // Keeps controls and ids in step, so the i-th lookup result is applied to the widget whose id
    // was pushed i-th.
    for (auto* child : window->findChildren<QWidget*>()) {
        if (const int id = ControlIdOf(child); id != 0) {
            controls.push_back(child);
            ids.push_back(id);
        }
    }
    const auto found = LookUpDialogTexts(texts, dialogId, ids);
    const QString caption = ToQt(found.caption);
    window->setWindowTitle(caption);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (const auto& text = found.controls[i].second) SetControlText(controls[i], ToQt(*text));
    }
    return caption;
}

}  // namespace vorn
