/*
 * Creates a QCoreApplication only when the process has none; the pointer owns it, so it goes away
 * with the scope.
 */
#include "link/QtCoreScope.h"

#include <QCoreApplication>

namespace vorn {
namespace {

// Static, because QCoreApplication needs argc and argv to stay valid for its whole lifetime.
int argumentCount = 1;
char programName[] = "vorn";
char* arguments[] = {programName, nullptr};

}  // namespace

QtCoreScope::QtCoreScope() {
    if (QCoreApplication::instance() == nullptr) {
        app_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
    }
}

QtCoreScope::~QtCoreScope() = default;

}  // namespace vorn
