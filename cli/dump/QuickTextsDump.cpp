#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/QuickTexts.h"

namespace vorn::cli {

// The stored count and the messages the editor shows (at least one row).
Json DumpQuickTexts(const CPcSoftwareDoc& document) {
    CodeplugImage copy = document.Image();  // records write through their views
    const QuickTexts texts(copy);
    Json json;
    json["count"] = texts.StoredCount();
    Json messages = Json::array();
    for (int message = 1; message <= texts.Rows(); ++message)
        messages.push_back(texts.Message(message));
    json["messages"] = std::move(messages);
    return json;
}

}  // namespace vorn::cli
