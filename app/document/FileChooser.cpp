/*
 * Asks for codeplug file names through Qt's file dialogs, filtered to *.dat. A cancelled dialog
 * yields an empty optional rather than a path, and names are converted through UTF-16 so that
 * non-ASCII paths survive.
 */
#include "app/document/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "widgets/QtText.h"

namespace vorn {
namespace {

constexpr const char* kFilter = "Vorn(*.dat)";
constexpr const char* kExtension = "dat";

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

}  // namespace

std::optional<std::filesystem::path> DialogFileChooser::OpenPath(QWidget* owner) {
    const QString name = QFileDialog::getOpenFileName(owner, QString(), QString(), kFilter);
    // getOpenFileName returns an empty string when the user cancels.
    if (name.isEmpty()) return std::nullopt;
    return ToPath(name);
}

std::optional<std::filesystem::path> DialogFileChooser::SavePath(QWidget* owner,
                                                                 const std::string& suggestedName) {
    QFileDialog dialog(owner, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets "dat" appended, so "radio" becomes "radio.dat".
    dialog.setDefaultSuffix(kExtension);
    dialog.selectFile(ToQt(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToPath(dialog.selectedFiles().first());
}

}  // namespace vorn
