/*
 * Keeps the recent-file list in the INI file's RecentFiles group as the keys file1 to file4,
 * newest first. Every call reopens the settings file, so the list is read fresh each time and is
 * never cached.
 */
#include "app/document/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace vorn {
namespace {
constexpr const char* kGroup = "RecentFiles";
}

QStringList RecentFiles::List() const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    QStringList files;
    for (int i = 1; i <= kCount; ++i) {
        const QString file = settings.value(QString("file%1").arg(i)).toString();
        // Empty keys and repeated paths are skipped, so a gap such as a missing file2 does not
        // leave a hole in the list.
        if (!file.isEmpty() && !files.contains(file)) files << file;
    }
    return files;
}

void RecentFiles::Add(const QString& file) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    QStringList files = List();
    // An entry already present moves to the front: adding a to [b, a, c] gives [a, b, c]. mid then
    // drops anything past the fourth entry.
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, kCount));
}

void RecentFiles::Remove(const QString& file) {
    QStringList files = List();
    // Both the absolute form, which is how Add stores entries, and the text as given are removed.
    files.removeAll(QFileInfo(file).absoluteFilePath());
    files.removeAll(file);
    Store(files);
}

void RecentFiles::Store(const QStringList& files) const {
    QSettings settings(path_, QSettings::IniFormat);
    // The whole group is cleared first so that stale keys do not survive: going from four entries
    // to three would otherwise leave file4 behind.
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (int i = 0; i < files.size(); ++i)
        settings.setValue(QString("file%1").arg(i + 1), files[i]);
}

}  // namespace vorn
