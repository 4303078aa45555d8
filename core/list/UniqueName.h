#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorn {

// The name a new list entry gets: "<stem><n>" with the smallest n in 1..candidates that none of
// the names in use carries ("Zone 3" for stem "Zone "). When every candidate is taken, the last.
std::string UniqueName(std::string_view stem, int candidates, std::span<const std::string> inUse);

}  // namespace vorn
