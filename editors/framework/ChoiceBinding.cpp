/*
 * Binds a combo box to an integer field through a Choice. Fill lists the choice's texts, selects
 * the position of the stored value and disables the list for read-only fields. User activation
 * commits the chosen position through CommitChoice.
 */
#include "editors/framework/ChoiceBinding.h"

#include <QSignalBlocker>

#include "widgets/QtText.h"

namespace vorn {

ChoiceBinding::ChoiceBinding(QComboBox* list, QLabel* label, BoundField<int> storedValue,
                             const Choice& choice, Reporter report)
    : ControlBinding(list, label, std::move(report)),
      list_(list),
      storedValue_(std::move(storedValue)),
      choice_(choice) {
    // activated fires only on a user's choice, not on setCurrentIndex, so refills never commit
    // anything.
    connect(list_, &QComboBox::activated, this,
            [this](int position) { Report(CommitChoice(storedValue_, choice_, position)); });
}

void ChoiceBinding::Fill(const LanguageTable& texts) {
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const auto& text : ChoiceTexts(choice_, texts)) list_->addItem(ToQt(text));
    list_->setCurrentIndex(ShownPosition(storedValue_, choice_));
    list_->setEnabled(!storedValue_.ReadOnly());
}

}  // namespace vorn
