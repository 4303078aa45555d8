/*
 * Keeps one form factory per view index. Register ignores an index outside 0 to 18, Has returns
 * false for it, and Create returns nullptr.
 */
#include "editors/framework/ViewTemplates.h"

namespace vorn {

void ViewTemplates::Register(int index, Factory factory) {
    if (index >= 0 && index < kCount)
        factories_[static_cast<std::size_t>(index)] = std::move(factory);
}

bool ViewTemplates::Has(int index) const {
    return index >= 0 && index < kCount && factories_[static_cast<std::size_t>(index)] != nullptr;
}

FormView* ViewTemplates::Create(int index, DocumentSession& session) const {
    return Has(index) ? factories_[static_cast<std::size_t>(index)](session) : nullptr;
}

}  // namespace vorn
