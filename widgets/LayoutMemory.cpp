/*
 * Stores the main window's toolbar and dock layout as one byte array under a single key in the INI
 * file at path_, tagged with kStateVersion.
 */
#include "widgets/LayoutMemory.h"

#include <QMainWindow>
#include <QSettings>

namespace vorn {
namespace {
constexpr const char* kStateKey = "MainWindow/state";
constexpr int kStateVersion = 1;
}  // namespace

bool LayoutMemory::Restore(QMainWindow& window) const {
    const QSettings settings(path_, QSettings::IniFormat);
    const QByteArray state = settings.value(kStateKey).toByteArray();
    // An empty value means nothing was saved yet; restoreState also fails when the stored version
    // differs from kStateVersion.
    return !state.isEmpty() && window.restoreState(state, kStateVersion);
}

void LayoutMemory::Save(const QMainWindow& window) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kStateKey, window.saveState(kStateVersion));
}

}  // namespace vorn
