#pragma once

#include <QDialog>

#include "core/AppState.h"

namespace vorn {

// The About box: program name, model, version and copyright, in the current language.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialog = 100;
    static constexpr int kName = 1900;
    static constexpr int kModel = 1901;
    static constexpr int kVersion = 1902;
    static constexpr int kCopyright = 1903;
    static constexpr int kOk = 1904;

    AboutBox(const AppState& app, QWidget* parent = nullptr);
};

}  // namespace vorn
