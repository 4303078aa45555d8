/*
 * Returns the version text the build defines as VORN_VERSION.
 */
#include "core/shell/ProgramVersion.h"

namespace vorn {

std::string_view ProgramVersion() {
    return VORN_VERSION;
}

}  // namespace vorn
