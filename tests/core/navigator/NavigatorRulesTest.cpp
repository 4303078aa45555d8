/*
 * Tests the navigator tree. BuildFixedNodes takes node texts from the language file's TreeMainMenu
 * section and applies each model's node set and parent links. ReadNavigatorEntries lists the
 * zones, channels, scan lists and receive group lists named in an image. OpenRequestFor maps a
 * clicked node or entry to an editor request. The image tests start from an erased image and name
 * only the entries they need.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/navigator/NavigatorEntries.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/navigator/NavigatorTarget.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/sections/contact/ReceiveGroupRecord.h"
#include "core/sections/scan/ScanListRecord.h"
#include "tests/support/SettingsFolder.h"

namespace vorn {
namespace {

class TreeTexts : public ::testing::Test {
protected:
    // Writes the keys to a file under a TreeMainMenu section and loads it.
    LanguageTable Texts(const std::string& keys) {
        return LanguageTable(folder_.Write("t.lang", "[TreeMainMenu]\n" + keys));
    }
    // Keys 0..last, each with the text "node k".
    static std::string AllKeys(int last) {
        std::string keys;
        for (int k = 0; k <= last; ++k)
            keys += std::to_string(k) + "=node " + std::to_string(k) + "\n";
        return keys;
    }
    static std::vector<int> Numbers(const std::vector<FixedNode>& nodes) {
        std::vector<int> numbers;
        for (const auto& n : nodes) numbers.push_back(n.node);
        return numbers;
    }
    test::TempDir folder_;
};

TEST_F(TreeTexts, QuickTextAndDisplayNodesBelongToTwoModels) {
    // Keys run to 29, yet RM310 and RM330 show nodes 0..17 and RM430 shows 20 nodes.
    const auto texts = Texts(AllKeys(29));
    const auto rm310 = BuildFixedNodes(texts, "RM310");
    EXPECT_EQ(Numbers(rm310),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    const auto rm430 = BuildFixedNodes(texts, "RM430");
    EXPECT_EQ(rm430.size(), 20u) << "keys 20 to 29 give no node";
    EXPECT_EQ(Numbers(BuildFixedNodes(texts, "RM330")), Numbers(rm310));
}

TEST_F(TreeTexts, NodesHangUnderTheirGroups) {
    const auto nodes = BuildFixedNodes(Texts(AllKeys(19)), "RM350");
    for (const auto& n : nodes) {
        // The root has parent -1, nodes 3..5 hang under node 2, nodes 10..13 hang under node 9,
        // and every other node hangs under the root.
        const int expected = n.node == 0                      ? -1
                             : (n.node >= 3 && n.node <= 5)   ? 2
                             : (n.node >= 10 && n.node <= 13) ? 9
                                                              : 0;
        EXPECT_EQ(n.parent, expected) << "node " << n.node;
    }
    EXPECT_EQ(nodes[4].text, "node 4");
}

TEST_F(TreeTexts, AGapHidesEveryLaterNode) {
    // The missing key 4 ends the nodes at 3. An empty text counts as missing, so node 2 ends them
    // at 1.
    const auto texts = Texts("0=Radio\n1=Info\n2=Settings\n3=Keys\n5=Options\n6=Channels\n");
    EXPECT_EQ(Numbers(BuildFixedNodes(texts, "RM310")), (std::vector<int>{0, 1, 2, 3}));
    const auto empty = Texts("0=Radio\n1=Info\n2=\n3=Keys\n");
    EXPECT_EQ(Numbers(BuildFixedNodes(empty, "RM310")), (std::vector<int>{0, 1}));
}

TEST_F(TreeTexts, ResetTextsNameTheRootAfterTheModel) {
    const auto texts = NodeTexts(Texts("0=Radio\n1=Info\n2=Settings\n"), "RM430");
    EXPECT_EQ(texts, (std::vector<std::string>{"RM430", "Info", "Settings"}));
}

TEST(NodeClicks, OnlyEditorNodesAndEntriesOpenSomething) {
    // These fixed nodes open nothing. Nodes 1 and 19 open their own editors with 0.
    for (int n : {0, 2, 6, 7, 9, 12}) EXPECT_FALSE(OpenRequestFor(NavigatorTarget::Fixed(n))) << n;
    EXPECT_EQ(OpenRequestFor(NavigatorTarget::Fixed(1)), (OpenRequest{1, 0}));
    EXPECT_EQ(OpenRequestFor(NavigatorTarget::Fixed(19)), (OpenRequest{19, 0}));
    EXPECT_FALSE(OpenRequestFor(NavigatorTarget::ZoneEntry(2)));
    // Zone entries open nothing. Channel, scan list and group entries open editors 6, 7 and 12
    // with a second number.
    EXPECT_EQ(OpenRequestFor(NavigatorTarget::ChannelEntry(2, 3)), (OpenRequest{6, 18}));
    EXPECT_EQ(OpenRequestFor(NavigatorTarget::ScanListEntry(4)), (OpenRequest{7, 4}));
    EXPECT_EQ(OpenRequestFor(NavigatorTarget::GroupEntry(5)), (OpenRequest{12, 5}));
}

class ImageEntries : public ::testing::Test {
protected:
    // Every test starts from an erased image. It is held on the heap.
    void SetUp() override { image_->fill(kErased); }
    void NameZone(int z, const char* name) { ZoneRecord(*image_, z).SetName(name); }
    void NameChannel(int z, int c, const char* name) { ChannelRecord(*image_, z, c).SetName(name); }
    std::unique_ptr<CodeplugImage> image_ = std::make_unique<CodeplugImage>();
};

TEST_F(ImageEntries, ListsAreTheLeadingNamedEntries) {
    NameZone(1, "North");
    NameChannel(1, 1, "One");
    NameChannel(1, 2, "Two");
    NameChannel(1, 4, "Four");
    NameZone(2, "South");
    NameChannel(2, 2, "Lost");
    ScanListRecord(*image_, 1).SetName("Scan 1");
    ScanListRecord(*image_, 3).SetName("Scan 3");
    ReceiveGroupRecord(*image_, 1).SetName("Group 1");
    ReceiveGroupRecord(*image_, 2).SetName("Group 2");

    // Zone count 2. Channel 4 follows the unnamed channel 3, and scan list 3 follows the unnamed
    // list 2, so both are hidden.
    const auto entries = ReadNavigatorEntries(*image_, 2);
    ASSERT_EQ(entries.zones.size(), 2u);
    EXPECT_EQ(entries.zones[0].name, "North");
    EXPECT_EQ(entries.zones[0].channels, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(entries.zones[1].channels.empty()) << "channel 1 of the zone has no name";
    EXPECT_EQ(entries.scanLists, (std::vector<std::string>{"Scan 1"}));
    EXPECT_EQ(entries.groups, (std::vector<std::string>{"Group 1", "Group 2"}));
}

TEST_F(ImageEntries, AnUnnamedFirstZoneHidesEveryZone) {
    NameZone(2, "South");
    NameChannel(2, 1, "One");
    // The zone list stops at the first unnamed zone, so a named zone 2 does not show.
    EXPECT_TRUE(ReadNavigatorEntries(*image_, 16).zones.empty());
}

TEST_F(ImageEntries, TheModelsZoneCountLimitsTheZones) {
    for (int z = 1; z <= 3; ++z) NameZone(z, "Zone");
    EXPECT_EQ(ReadNavigatorEntries(*image_, 2).zones.size(), 2u);
    EXPECT_EQ(ReadNavigatorEntries(*image_, 16).zones.size(), 3u);
}

}  // namespace
}  // namespace vorn
