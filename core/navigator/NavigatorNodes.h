#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LanguageTable.h"
#include "core/shell/ViewId.h"

namespace vorn {

// The navigator's fixed nodes 0..19: the root, then node n opens view n - 1.
namespace node {
inline constexpr int kRoot = 0;
inline constexpr int kRadioInfo = NodeOfView(ViewId::RadioInfo);
inline constexpr int kRadioWideGroup = NodeOfView(ViewId::RadioWideGroup);
inline constexpr int kChannels = NodeOfView(ViewId::Channels);
inline constexpr int kScanLists = NodeOfView(ViewId::ScanLists);
inline constexpr int kDigitalGroup = NodeOfView(ViewId::DigitalGroup);
inline constexpr int kReceiveGroups = NodeOfView(ViewId::ReceiveGroups);
inline constexpr int kQuickText = NodeOfView(ViewId::QuickTexts);
inline constexpr int kDisplayControl = NodeOfView(ViewId::DisplayControl);
inline constexpr int kCount = kViewCount + 1;
}  // namespace node

inline constexpr const char* kTreeSection = "TreeMainMenu";
inline constexpr int kTreeKeyLimit = 29;

struct FixedNode {
    int node;
    int parent;  // -1 for the root
    std::string text;
};

// The fixed nodes in insertion order: the root with key "0", then keys 1.. up to the first that is
// missing or empty. Keys 20 and above give no node; nodes 18 and 19 exist only for the models
// whose navigator offers them.
std::vector<FixedNode> BuildFixedNodes(const LanguageTable& texts, std::string_view model);

// Texts of nodes 0, 1, 2, ... for a language refresh: the root shows the model name, node k the
// "TreeMainMenu" text of key k; the list ends before the first key that is missing or empty.
std::vector<std::string> NodeTexts(const LanguageTable& texts, std::string_view model);

int ParentOf(int node);  // -1 for the root
bool ShowsQuickTextAndDisplayNodes(std::string_view model);
// Nodes whose click opens nothing (the root, the groups and the list nodes).
bool ClickOpensNode(int node);
bool IsListNode(int node);    // 6, 7, 12: their children are the image's entries
bool IsFolderNode(int node);  // 6, 7, 9, 12: shown with an open or a closed folder

}  // namespace vorn
