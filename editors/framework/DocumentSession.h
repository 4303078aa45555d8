#pragma once

#include <QObject>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/Outcome.h"
#include "core/PcSoftwareDoc.h"

namespace vorn {

// What every editor reaches: the process state with its texts, the open document, the message
// boxes, and the one path by which a change of the image reaches every other open editor and the
// navigator.
class DocumentSession : public QObject {
    Q_OBJECT

public:
    DocumentSession(AppState& app, CPcSoftwareDoc& document, MessageService& messages,
                    QObject* parent = nullptr);

    AppState& App() const { return app_; }
    CPcSoftwareDoc& Document() const { return document_; }
    MessageService& Messages() const { return messages_; }
    LanguageTable Texts() const { return app_.Texts(); }

    // The entry the channel, scan list and receive group editors show when opened: a flat channel
    // index, or a list number from 1.
    int CurrentSubItem() const { return currentSubItem_; }
    void SetCurrentSubItem(int subItem) { currentSubItem_ = subItem; }

    // Reports what an edit or list operation did: a refusal shows its message ("IDS_PROMPT"
    // caption, stop icon); a change tells everyone else. Returns whether it was done.
    bool Publish(const Outcome& outcome, const QObject* source);
    // The image changed in these sections, by the hand of source (which refreshes itself).
    void NotifyChanged(const SectionSet& changed, const QObject* source);
    // Every view reloads everything (new image, other language).
    void UpdateAllViews();

signals:
    void imageChanged(const vorn::SectionSet& changed, const QObject* source);

private:
    AppState& app_;
    CPcSoftwareDoc& document_;
    MessageService& messages_;
    int currentSubItem_ = 1;
};

// Whether two sets of sections share one.
bool Overlaps(const SectionSet& a, const SectionSet& b);

}  // namespace vorn
