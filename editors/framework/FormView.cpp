#include "editors/framework/FormView.h"

#include "widgets/DialogTexts.h"
#include "widgets/FormFocus.h"

namespace vorn {

FormView::FormView(DocumentSession& session, int dialogId, QWidget* parent)
    : QWidget(parent), session_(session), dialogId_(dialogId) {
    MarkAsForm(this);
    connect(&session_, &DocumentSession::imageChanged, this, &FormView::OnImageChanged);
}

void FormView::OnUpdate() {
    ApplyDialogTexts(this, Texts(), dialogId_);
    Fill();
}

void FormView::ShowEntry(int) {}

bool FormView::Publish(const Outcome& outcome) {
    return session_.Publish(outcome, this);
}

MessageAnswer FormView::Ask(const char* textKey, const char* captionKey, MessageIcon icon,
                            MessageButtons buttons) const {
    return session_.Messages().Show(session_.App().Text(textKey), session_.App().Text(captionKey),
                                    icon, buttons);
}

void FormView::OnImageChanged(const SectionSet& changed, const QObject* source) {
    if (source == this || !Overlaps(changed, Shows())) return;
    OnUpdate();
}

}  // namespace vorn
