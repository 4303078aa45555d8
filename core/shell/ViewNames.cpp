#include "core/shell/ViewNames.h"

#include <array>
#include <utility>

namespace vorn {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 17> kViews = {{
    {"radio-info", 1},
    {"programmable-keys", 3},
    {"alert-tones", 4},
    {"option-features", 5},
    {"channels", 6},
    {"scan-lists", 7},
    {"digital-emergency", 8},
    {"digital-basic-settings", 10},
    {"contacts", 11},
    {"receive-groups", 12},
    {"encryption-keys", 13},
    {"analog-emergency", 14},
    {"dtmf-system", 15},
    {"five-tone-system", 16},
    {"encode-sequences", 17},
    {"quick-texts", 18},
    {"display-control", 19},
}};

}  // namespace

std::optional<int> NodeOfViewName(std::string_view name) {
    for (const auto& [viewName, node] : kViews) {
        if (viewName == name) return node;
    }
    return std::nullopt;
}

std::vector<std::string_view> ViewNames() {
    std::vector<std::string_view> names;
    for (const auto& view : kViews) names.push_back(view.first);
    return names;
}

}  // namespace vorn
