/*
 * Tries the stem with 1, 2, ... until one is unused; with candidates below 1 the loop never runs
 * and the name is empty.
 */
#include "core/list/UniqueName.h"

#include <algorithm>

namespace vorn {

std::string UniqueName(std::string_view stem, int candidates, std::span<const std::string> inUse) {
    std::string name;
    for (int n = 1; n <= candidates; ++n) {
        name = std::string(stem) + std::to_string(n);
        if (std::find(inUse.begin(), inUse.end(), name) == inUse.end()) break;
    }
    return name;
}

}  // namespace vorn
