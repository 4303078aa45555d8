/*
 * Describes the navigator's fixed tree: each node's parent, which nodes open an editor on a click,
 * which list image entries and which show as folders. It also builds the node texts from the
 * language table's tree section. BuildFixedNodes and NodeTexts both read keys in order and stop at
 * the first empty text, so the tree's length follows the language file.
 */
#include "core/navigator/NavigatorNodes.h"

#include "core/RadioModels.h"

namespace vorn {

int ParentOf(int n) {
    if (n == node::kRoot) return -1;
    // The two groups take every view between their bounds, so these views must stay contiguous in
    // ViewId order.
    if (n >= NodeOfView(ViewId::ProgrammableKeys) && n <= NodeOfView(ViewId::OptionFeatures)) {
        return node::kRadioWideGroup;
    }
    if (n >= NodeOfView(ViewId::DigitalBasicSettings) && n <= NodeOfView(ViewId::EncryptionKeys)) {
        return node::kDigitalGroup;
    }
    return node::kRoot;
}

bool ShowsQuickTextAndDisplayNodes(std::string_view model) {
    return ModelTraits(model).quickTextAndDisplayNodes;
}

bool ClickOpensNode(int n) {
    return n > 0 && n < node::kCount && n != node::kRadioWideGroup && n != node::kChannels &&
           n != node::kScanLists && n != node::kDigitalGroup && n != node::kReceiveGroups;
}

bool IsListNode(int n) {
    return n == node::kChannels || n == node::kScanLists || n == node::kReceiveGroups;
}

bool IsFolderNode(int n) {
    return IsListNode(n) || n == node::kDigitalGroup;
}

std::vector<FixedNode> BuildFixedNodes(const LanguageTable& texts, std::string_view model) {
    std::vector<FixedNode> nodes;
    // The root is added only when key 0 has a text; without it the later nodes still name kRoot as
    // their parent.
    if (auto root = texts.Numbered(kTreeSection, node::kRoot); !root.empty()) {
        nodes.push_back({node::kRoot, -1, std::move(root)});
    }
    const bool modelNodes = ShowsQuickTextAndDisplayNodes(model);
    for (int key = 1; key <= kTreeKeyLimit; ++key) {
        auto text = texts.Numbered(kTreeSection, key);
        if (text.empty()) break;
        // Keys from kCount up still take part in the stop at an empty text but add no node.
        if (key >= node::kCount) continue;
        if ((key == node::kQuickText || key == node::kDisplayControl) && !modelNodes) continue;
        nodes.push_back({key, ParentOf(key), std::move(text)});
    }
    return nodes;
}

std::vector<std::string> NodeTexts(const LanguageTable& texts, std::string_view model) {
    std::vector<std::string> result;
    for (int key = 0; key <= kTreeKeyLimit; ++key) {
        auto text = texts.Numbered(kTreeSection, key);
        if (text.empty()) break;
        // Key 0's text is only checked for emptiness; the root shows the model name instead.
        result.push_back(key == node::kRoot ? std::string(model) : std::move(text));
    }
    return result;
}

}  // namespace vorn
