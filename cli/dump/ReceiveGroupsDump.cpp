#include "cli/dump/SectionDumps.h"

#include "core/sections/contact/ReceiveGroupRecord.h"

namespace vorn::cli {

// The named lists, by list number (the number channels refer to); members as contact numbers.
Json DumpReceiveGroups(const CPcSoftwareDoc& document) {
    CodeplugImage image = document.Image();  // records write through their views
    Json groups = Json::array();
    for (int group = 1; group <= ReceiveGroupLayout::kGroups; ++group) {
        const ReceiveGroupRecord record(image, group);
        if (!record.Exists()) continue;
        Json json;
        json["number"] = group;
        json["name"] = record.Name();
        json["members"] = record.Members();
        groups.push_back(std::move(json));
    }
    return groups;
}

}  // namespace vorn::cli
