#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/EncryptionKeys.h"

namespace vorn::cli {

// The keys in use, in row order.
Json DumpEncryptionKeys(const CPcSoftwareDoc& document) {
    CPcSoftwareDoc copy = document;  // records write through their views
    const EncryptionKeys keys(copy);
    Json json = Json::array();
    for (int entry = 1; entry <= keys.Count(); ++entry) {
        Json key;
        key["number"] = entry;
        key["name"] = keys.Name(entry);
        key["key"] = keys.Key(entry);
        json.push_back(std::move(key));
    }
    return json;
}

}  // namespace vorn::cli
