#pragma once

#include <string>
#include <vector>

#include "core/CodeplugImage.h"

namespace vorn {

// The entries the navigator lists under its list nodes, read from the image: the leading named
// zones (at most the model's zone count) with their leading named channels, the leading named
// scan lists and the leading named receive group lists.
struct NavigatorEntries {
    struct Zone {
        std::string name;
        std::vector<std::string> channels;
    };
    std::vector<Zone> zones;
    std::vector<std::string> scanLists;
    std::vector<std::string> groups;

    bool SameShape(const NavigatorEntries& other) const;
};

NavigatorEntries ReadNavigatorEntries(const CodeplugImage& image, int zoneCount);

int LeadingGroupCount(const CodeplugImage& image);
std::string GroupNameOf(const CodeplugImage& image, int group);

}  // namespace vorn
