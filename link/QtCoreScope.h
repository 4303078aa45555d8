#pragma once

#include <memory>

class QCoreApplication;

namespace vorn {

// Makes sure a QCoreApplication exists while it lives (the serial port needs one), creating it
// when the process has none yet. For programs without a Qt main, on their main thread.
class QtCoreScope {
public:
    QtCoreScope();
    ~QtCoreScope();
    QtCoreScope(const QtCoreScope&) = delete;
    QtCoreScope& operator=(const QtCoreScope&) = delete;

private:
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace vorn
