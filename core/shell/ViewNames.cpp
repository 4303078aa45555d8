/*
 * Maps the names the tools use for views to navigator nodes through one fixed table, and lists
 * those names in table order.
 */
#include "core/shell/ViewNames.h"

#include <array>
#include <utility>

#include "core/shell/ViewId.h"

namespace vorn {
namespace {

// Every view except the two group nodes has an entry here, and the array size 17 must grow with
// each new entry.
constexpr std::array<std::pair<std::string_view, ViewId>, 17> kViews = {{
    {"radio-info", ViewId::RadioInfo},
    {"programmable-keys", ViewId::ProgrammableKeys},
    {"alert-tones", ViewId::AlertTones},
    {"option-features", ViewId::OptionFeatures},
    {"channels", ViewId::Channels},
    {"scan-lists", ViewId::ScanLists},
    {"digital-emergency", ViewId::DigitalEmergency},
    {"digital-basic-settings", ViewId::DigitalBasicSettings},
    {"contacts", ViewId::Contacts},
    {"receive-groups", ViewId::ReceiveGroups},
    {"encryption-keys", ViewId::EncryptionKeys},
    {"analog-emergency", ViewId::AnalogEmergency},
    {"dtmf-system", ViewId::DtmfSystem},
    {"five-tone-system", ViewId::FiveToneSystem},
    {"encode-sequences", ViewId::EncodeSequences},
    {"quick-texts", ViewId::QuickTexts},
    {"display-control", ViewId::DisplayControl},
}};

}  // namespace

std::optional<int> NodeOfViewName(std::string_view name) {
    for (const auto& [viewName, view] : kViews) {
        // Returns the node, not the view index, so "channels" gives 6. The match is exact and
        // case-sensitive.
        if (viewName == name) return NodeOfView(view);
    }
    return std::nullopt;
}

// Names come back in table order, which follows the navigator's order.
std::vector<std::string_view> ViewNames() {
    std::vector<std::string_view> names;
    for (const auto& view : kViews) names.push_back(view.first);
    return names;
}

}  // namespace vorn
