#pragma once

#include <QString>
#include <QStringList>

namespace vorn {

// The last four codeplug files opened or saved, newest first, kept in an INI file between runs.
class RecentFiles {
public:
    static constexpr int kCount = 4;

    explicit RecentFiles(QString iniPath) : path_(std::move(iniPath)) {}

    QStringList List() const;
    void Add(const QString& file);
    void Remove(const QString& file);

private:
    void Store(const QStringList& files) const;
    QString path_;
};

}  // namespace vorn
