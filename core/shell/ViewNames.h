#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vorn {

// The editor views by the names the tools use for them ("radio-info", "channels", ...); the two
// group nodes have no view. Gives the navigator node whose view has the name.
std::optional<int> NodeOfViewName(std::string_view name);
std::vector<std::string_view> ViewNames();

}  // namespace vorn
