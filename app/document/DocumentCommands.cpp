/*
 * Carries out the file commands against the session's document and reports failures through the
 * session's message service. It keeps the recent-file list, the main window's title and the views
 * in step through DocumentWindows. FileSave falls back to FileSaveAs when the document has no
 * path, and SaveModified ends in FileSave when the user answers yes. Message texts come from the
 * language texts by key, with the path or title put into their first "%s".
 */
#include "app/document/DocumentCommands.h"

#include "widgets/QtText.h"

namespace vorn {

QString PathText(const std::filesystem::path& path) {
    // Converting through UTF-16 keeps non-ASCII path names intact on every platform.
    return QString::fromStdU16String(path.u16string());
}

namespace {

std::string WithName(std::string text, const std::string& name) {
    // Only the first "%s" is replaced, and a text without one comes back unchanged; for example,
    // "Save %s?" with "a.dat" gives "Save a.dat?".
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

DocumentCommands::DocumentCommands(DocumentSession& session, DocumentWindows& windows,
                                   FileChooser& chooser, RecentFiles& recent)
    : session_(session), windows_(windows), chooser_(chooser), recent_(recent) {}

std::string DocumentCommands::Text(const char* key) const {
    return session_.App().Text(key);
}

void DocumentCommands::FileNew() {
    session_.Document().OnNewDocument();
    windows_.DocumentRetitled();
    windows_.RefreshUserInterface();
}

bool DocumentCommands::FileOpen() {
    auto& document = session_.Document();
    // The current image is copied into the document's fallback before the save prompt or the file
    // dialog can change anything.
    document.Fallback() = document.Image();
    if (!SaveModified()) return false;
    const auto path = chooser_.OpenPath(windows_.Owner());
    if (!path) return false;
    return OpenDocumentFile(*path);
}

bool DocumentCommands::OpenDocumentFile(const std::filesystem::path& named) {
    std::error_code error;
    auto path = std::filesystem::absolute(named, error);
    // If the path cannot be made absolute, the name is used exactly as given.
    if (error) path = named;
    auto& document = session_.Document();
    const auto result = document.Load(path);
    // An unreadable file is reported and removed from the recent list. In both failure cases the
    // open document and its windows are left as they were.
    if (result == CPcSoftwareDoc::LoadResult::Unreadable) {
        session_.Messages().Show(WithName(Text("IDS_ERROR_OPENFILE"), FromQt(PathText(path))),
                                 Text("IDS_ERROR"), MessageIcon::Error, MessageButtons::Ok);
        recent_.Remove(PathText(path));
        return false;
    }
    // A foreign file is dropped from the recent list without a message from here.
    if (result == CPcSoftwareDoc::LoadResult::Foreign) {
        recent_.Remove(PathText(path));
        return false;
    }
    recent_.Add(PathText(path));
    // The editor windows are closed only after a successful load, and the radio information window
    // stays.
    windows_.CloseEditorWindows();
    windows_.DocumentRetitled();
    windows_.RefreshUserInterface();
    return true;
}

bool DocumentCommands::FileSave() {
    const auto& path = session_.Document().PathName();
    // An untitled document has no path yet, so Save behaves as Save As.
    if (path.empty()) return FileSaveAs();
    return SaveTo(path);
}

bool DocumentCommands::FileSaveAs() {
    auto& document = session_.Document();
    std::string suggested = document.Title();
    // The title is used as the suggested name, with ".dat" added only when it has no extension:
    // "Untitled" becomes "Untitled.dat", while "a.dat" stays as it is.
    if (std::filesystem::path(suggested).extension().empty()) suggested += ".dat";
    const auto path = chooser_.SavePath(windows_.Owner(), suggested);
    if (!path) return false;
    return SaveTo(*path);
}

bool DocumentCommands::SaveTo(const std::filesystem::path& path) {
    // On failure the recent list and the title are left untouched.
    if (!session_.Document().Save(path)) {
        session_.Messages().Show(WithName(Text("IDS_ERROR_SAVEFILE"), FromQt(PathText(path))),
                                 Text("IDS_ERROR"), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    recent_.Add(PathText(path));
    windows_.DocumentRetitled();
    return true;
}

bool DocumentCommands::SaveModified() {
    auto& document = session_.Document();
    if (!document.IsModified()) return true;
    const auto answer = session_.Messages().Show(WithName(Text("IDS_ASK_SAVE"), document.Title()),
                                                 Text("IDS_PROMPT"), MessageIcon::Warning,
                                                 MessageButtons::YesNoCancel);
    // Cancel stops the caller and No goes on without saving. Yes saves, and that can still return
    // false if the Save As dialog is cancelled or the write fails.
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::No) return true;
    return FileSave();
}

}  // namespace vorn
