#pragma once

#include <QString>
#include <filesystem>

#include "app/document/FileChooser.h"
#include "app/document/RecentFiles.h"
#include "editors/framework/DocumentSession.h"

class QWidget;

namespace vorn {

// What the file commands need of the main window.
class DocumentWindows {
public:
    virtual ~DocumentWindows() = default;
    // Closes every editor window but the radio information window.
    virtual void CloseEditorWindows() = 0;
    virtual void RefreshUserInterface() = 0;
    virtual void DocumentRetitled() = 0;
    virtual QWidget* Owner() = 0;
};

// File > New, Open, Save, Save As, the recent files and the save prompt on closing.
class DocumentCommands {
public:
    DocumentCommands(DocumentSession& session, DocumentWindows& windows, FileChooser& chooser,
                     RecentFiles& recent);

    // The start-up document, or (later) the open document renewed after the question.
    void FileNew();
    // Offers to save a modified document, then asks for a file and opens it.
    bool FileOpen();
    // Opens the file into the document. A file that cannot be read, or is not a codeplug, leaves
    // the open document as it was and says so.
    bool OpenDocumentFile(const std::filesystem::path& path);
    bool FileSave();
    bool FileSaveAs();

    // Before the document is closed or replaced: a modified document is offered for saving.
    // Returns false when the user cancels (or the save fails).
    bool SaveModified();

    RecentFiles& Recent() const { return recent_; }

private:
    bool SaveTo(const std::filesystem::path& path);
    std::string Text(const char* key) const;

    DocumentSession& session_;
    DocumentWindows& windows_;
    FileChooser& chooser_;
    RecentFiles& recent_;
};

// The text of the file's path for messages and the recent-file list.
QString PathText(const std::filesystem::path& path);

}  // namespace vorn
