/*
 * Brings the program up and down. InitInstance prepares the user settings and starts the
 * application state, and only then registers the view templates. It then builds the document, the
 * session over it and the main window in that order, because each later object is given the
 * earlier ones. ExitInstance destroys them in reverse order. If settings preparation or the state
 * start fails, one error box is shown and the call returns false before any window exists.
 */
#include "app/CPcSoftwareApp.h"

#include "app/frame/CMainFrame.h"
#include "app/radioinfo/CPcSoftwareView.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/shell/ViewId.h"
#include "widgets/QtText.h"

namespace vorn {

CPcSoftwareApp::CPcSoftwareApp(MessageService& messages, FileChooser& chooser)
    : messages_(messages), chooser_(chooser) {}

CPcSoftwareApp::~CPcSoftwareApp() = default;

void CPcSoftwareApp::RegisterViews() {
    // Only the radio information view is registered here; RegisterEditorViews adds the other
    // editors to the same template table.
    templates_.Register(ViewIndex(ViewId::RadioInfo),
                        [](DocumentSession& session) { return new CPcSoftwareView(session); });
    RegisterEditorViews(templates_);
}

bool CPcSoftwareApp::InitInstance(const StartOptions& options, const std::string& locale) {
    const std::string prepared = PrepareUserSettings(
        {options.settingsPath, options.dataDirectory, options.installedSettings});
    // A non-empty text from PrepareUserSettings means preparation failed, and the || then skips
    // Start entirely.
    if (!prepared.empty() || !state_.Start(options.settingsPath, locale, options.dataDirectory)) {
        // The preparation text is put on its own line after the standard message; when only Start
        // failed, the standard message is shown alone.
        const std::string reason = prepared.empty() ? "" : "\n" + prepared;
        messages_.Show(AppState::kMissingSettingsMessage + reason, kApplicationTitle,
                       MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    RegisterViews();
    document_ = std::make_unique<CPcSoftwareDoc>(state_, messages_);
    session_ = std::make_unique<DocumentSession>(state_, *document_, messages_);
    // The same INI path serves the main window both for its remembered layout and for the
    // recent-file list.
    const auto layoutPath = state_.ProgramDirectory() / "vorn-layout.ini";
    frame_ = std::make_unique<CMainFrame>(*session_, templates_, chooser_,
                                          QString::fromStdU16String(layoutPath.u16string()));
    // This must follow the frame's creation, because the handlers are installed on frame_.
    ConnectOutsideCommands();

    if (options.file) {
        // A file that will not open ends start-up even though the main window has already been
        // built.
        if (!frame_->Documents().OpenDocumentFile(*options.file)) return false;
        // The opened file is the first document: a later File > New asks before replacing it.
        state_.SetStartupFlag(false);
    } else {
        frame_->Documents().FileNew();
    }
    // The radio information view always opens, at sub item 0.
    frame_->OpenView(node::kRadioInfo, 0);
    frame_->showMaximized();
    frame_->RefreshUserInterface();
    frame_->DocumentRetitled();
    return true;
}

void CPcSoftwareApp::ExitInstance() {
    // The frame goes first and the document last, the reverse of how each was handed to the next.
    frame_.reset();
    session_.reset();
    document_.reset();
}

}  // namespace vorn
