#pragma once

#include <array>
#include <functional>

#include "editors/framework/DocumentSession.h"

namespace vorn {

class FormView;

// One entry per editor view, indexed 0..18; the editor of navigator node n is entry n - 1. An
// entry creates its form on the session; entries without a form open nothing.
class ViewTemplates {
public:
    static constexpr int kCount = 19;
    using Factory = std::function<FormView*(DocumentSession& session)>;

    void Register(int index, Factory factory);
    bool Has(int index) const;
    FormView* Create(int index, DocumentSession& session) const;

    static int IndexOfNode(int node) { return node - 1; }

private:
    std::array<Factory, kCount> factories_{};
};

// Registers every section editor with its view index; each editor adds its line here.
void RegisterEditorViews(ViewTemplates& templates);

}  // namespace vorn
