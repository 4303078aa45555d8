#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vorn {

// The core keeps its texts in UTF-8; Qt in UTF-16.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace vorn
