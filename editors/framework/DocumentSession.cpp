/*
 * Turns the outcome of an edit into either a stop message or an imageChanged signal, and sends
 * that signal to every open view. Overlaps lets a view test a changed set against the sections it
 * shows.
 */
#include "editors/framework/DocumentSession.h"

namespace vorn {

DocumentSession::DocumentSession(AppState& app, CPcSoftwareDoc& document, MessageService& messages,
                                 QObject* parent)
    : QObject(parent), app_(app), document_(document), messages_(messages) {}

bool DocumentSession::Publish(const Outcome& outcome, const QObject* source) {
    if (!outcome.done) {
        // A refusal without a message key shows nothing but still returns false.
        if (!outcome.messageKey.empty()) {
            messages_.Show(app_.Text(outcome.messageKey), app_.Text("IDS_PROMPT"),
                           MessageIcon::Stop, MessageButtons::Ok);
        }
        return false;
    }
    // An edit that was done but changed no section sends no signal and still returns true.
    if (!outcome.changed.Empty()) NotifyChanged(outcome.changed, source);
    return true;
}

void DocumentSession::NotifyChanged(const SectionSet& changed, const QObject* source) {
    emit imageChanged(changed, source);
}

void DocumentSession::UpdateAllViews() {
    emit imageChanged(SectionSet::All(), nullptr);
}

bool Overlaps(const SectionSet& a, const SectionSet& b) {
    for (int i = 0; i < static_cast<int>(SectionId::Count); ++i) {
        const auto section = static_cast<SectionId>(i);
        if (a.Has(section) && b.Has(section)) return true;
    }
    return false;
}

}  // namespace vorn
