#include "editors/framework/ChoiceBinding.h"

#include <QSignalBlocker>

#include "widgets/QtText.h"

namespace vorn {

ChoiceBinding::ChoiceBinding(QComboBox* list, QLabel* label, BoundField<int> storedValue,
                             ChoiceList choices, Reporter report)
    : ControlBinding(list, label, std::move(report)),
      list_(list),
      storedValue_(std::move(storedValue)),
      choices_(std::move(choices)) {
    connect(list_, &QComboBox::activated, this,
            [this](int position) { Report(CommitChoice(storedValue_, choices_, position)); });
}

void ChoiceBinding::Fill(const LanguageTable& texts) {
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const auto& text : texts.List(choices_.section)) list_->addItem(ToQt(text));
    list_->setCurrentIndex(ShownPosition(storedValue_, choices_));
    list_->setEnabled(!storedValue_.ReadOnly());
}

}  // namespace vorn
