#include "editors/framework/ViewTemplates.h"

namespace vorn {

// Each section editor registers its form under its view index:
//     templates.Register(4, [](DocumentSession& s) { return new COptionView(s); });
// Index 0, the radio information view, belongs to the application shell.
void RegisterEditorViews(ViewTemplates& templates) {
    (void)templates;
}

}  // namespace vorn
