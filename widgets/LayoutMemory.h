#pragma once

#include <QString>

class QMainWindow;

namespace vorn {

// Keeps the places and sizes of a main window's bars in an INI file between runs.
class LayoutMemory {
public:
    explicit LayoutMemory(QString iniPath) : path_(std::move(iniPath)) {}
    const QString& Path() const { return path_; }

    // Returns false when nothing was saved yet (or the saved layout is unusable).
    bool Restore(QMainWindow& window) const;
    void Save(const QMainWindow& window) const;

private:
    QString path_;
};

}  // namespace vorn
