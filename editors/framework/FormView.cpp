/*
 * A base form that declares its controls in its bindings, reloads them when the session reports a
 * change to a section it shows, and sends its own edits through the session.
 */
#include "editors/framework/FormView.h"

#include "widgets/DialogTexts.h"
#include "widgets/FormFocus.h"

namespace vorn {

FormView::FormView(DocumentSession& session, int dialogId, QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogId_(dialogId),
      bindings_([this](const Outcome& outcome, ControlBinding& binding) {
          // A refused or unchanged value brings back what the image holds.
          if (!Publish(outcome) || outcome.changed.Empty()) binding.Fill(Texts());
      }) {
    MarkAsForm(this);
    connect(&session_, &DocumentSession::imageChanged, this, &FormView::OnImageChanged);
}

void FormView::OnUpdate() {
    // The texts are applied first, so NameControls reads the labels in the current language.
    setAccessibleName(ApplyDialogTexts(this, Texts(), dialogId_));
    bindings_.NameControls();
    Fill();
}

void FormView::Fill() {
    bindings_.Fill(Texts());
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

void FormView::OnImageChanged(const SectionSet& changed, const QObject*) {
    // The source is not compared, so the form that made the change reloads as well.
    if (!Overlaps(changed, Shows())) return;
    OnUpdate();
}

}  // namespace vorn
