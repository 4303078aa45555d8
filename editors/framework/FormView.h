#pragma once

#include <QWidget>

#include "core/Outcome.h"
#include "editors/framework/DocumentSession.h"
#include "editors/framework/FormBindings.h"

namespace vorn {

// The base of every editor window's form. It carries its dialog id; its controls are declared once
// in its bindings (Bind), with their control ids and the fields they edit, so that each update
// applies the "Resource" texts of the current language, names every control after its label and
// fills the controls from the image. A committed change goes into the image at once and is
// published; every form showing a changed section then reloads, the one that made the change
// included, so that a stored value brought into range shows at once.
class FormView : public QWidget {
    Q_OBJECT

public:
    FormView(DocumentSession& session, int dialogId, QWidget* parent = nullptr);

    int DialogId() const { return dialogId_; }
    DocumentSession& Session() const { return session_; }
    CPcSoftwareDoc& Document() const { return session_.Document(); }
    LanguageTable Texts() const { return session_.Texts(); }

    // The sections this form shows: a change to one of them made elsewhere reloads the form.
    virtual SectionSet Shows() const = 0;

    // The form's declared controls.
    const FormBindings& Bindings() const { return bindings_; }

    // Applies the dialog texts, then fills the form from the image.
    void OnUpdate();

    // The list editors (channels, scan lists, receive groups) show the given entry: a flat channel
    // index, or a list number from 1. Others ignore it.
    virtual void ShowEntry(int subItem);

protected:
    // Fills every control from the image; called after the texts are applied. A form with rules of
    // its own (enabling, its own controls) adds them after the bindings' fill.
    virtual void Fill();
    FormBindings& Bind() { return bindings_; }
    // Reports an edit; see DocumentSession::Publish.
    bool Publish(const Outcome& outcome);
    // Asks through the message boxes with texts looked up by key.
    MessageAnswer Ask(const char* textKey, const char* captionKey, MessageIcon icon,
                      MessageButtons buttons) const;

private:
    void OnImageChanged(const SectionSet& changed, const QObject* source);

    DocumentSession& session_;
    int dialogId_;
    FormBindings bindings_;
};

}  // namespace vorn
