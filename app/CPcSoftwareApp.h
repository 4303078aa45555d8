#pragma once

#include <memory>
#include <string>

#include "app/document/FileChooser.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "core/shell/CommandLine.h"
#include "editors/framework/DocumentSession.h"
#include "editors/framework/ViewTemplates.h"

namespace vorn {

class CMainFrame;

// The application: finds the settings, chooses the language, registers the editor views, creates
// the main window and the start-up document (or opens the file named on the command line).
class CPcSoftwareApp {
public:
    static constexpr const char* kApplicationTitle = "RM310";

    CPcSoftwareApp(MessageService& messages, FileChooser& chooser);
    ~CPcSoftwareApp();

    // False ends the program: the settings file is missing or the named file cannot be opened.
    bool InitInstance(const StartOptions& options, const std::string& locale);
    void ExitInstance();

    AppState& State() { return state_; }
    CPcSoftwareDoc& Document() { return *document_; }
    DocumentSession& Session() { return *session_; }
    CMainFrame* MainFrame() const { return frame_.get(); }
    ViewTemplates& Templates() { return templates_; }

private:
    void RegisterViews();
    void ConnectOutsideCommands();

    MessageService& messages_;
    FileChooser& chooser_;
    AppState state_;
    ViewTemplates templates_;
    std::unique_ptr<CPcSoftwareDoc> document_;
    std::unique_ptr<DocumentSession> session_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace vorn
