/*
 * Exercises the navigator tree of a fully started program through its own context menus and mouse
 * clicks, and checks both the tree items and the codeplug image behind them. The fixture starts
 * the application before each test. Commands are found by the integer stored in each menu action's
 * data, so every helper builds a fresh menu for the item it is given. Deletions renumber entries
 * and the tree rebuilds its items, so item pointers are fetched again after each change instead of
 * being kept.
 */
#include <QSignalSpy>
#include <QTest>

#include "ShellFixture.h"
#include "app/navigator/NavigatorTree.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/sections/scan/ScanListOperations.h"

namespace vorn {
namespace {

class NavigatorTreeTest : public testing::ShellFixture {
protected:
    // A failed start stops the test here, before anything touches the tree.
    void SetUp() override { ASSERT_TRUE(Start()); }
    // The held menu is released before the fixture exits the application, so no menu outlives the
    // tree that built it.
    void TearDown() override {
        menu_.reset();
        ShellFixture::TearDown();
    }

    NavigatorTree* Tree() const { return Frame()->Navigator(); }

    // Each call replaces the held menu, so an action returned by an earlier call is gone once this
    // runs again. Returns null when the item builds no menu or when no action carries the
    // command's number.
    QAction* MenuAction(QTreeWidgetItem* item, ContextCommand command) {
        menu_.reset(Tree()->BuildContextMenu(item));
        if (!menu_) return nullptr;
        for (auto* action : menu_->actions()) {
            if (action->data().toInt() == static_cast<int>(command)) return action;
        }
        return nullptr;
    }
    // A missing action counts as disabled, so this answers false both for commands the item never
    // offers and for offered but greyed ones.
    bool Enabled(QTreeWidgetItem* item, ContextCommand command) {
        auto* action = MenuAction(item, command);
        return action && action->isEnabled();
    }
    // A failed assertion here returns only from this helper, not from the calling test, which then
    // goes on with the action untriggered.
    void Run(QTreeWidgetItem* item, ContextCommand command) {
        auto* action = MenuAction(item, command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    // Collects the first-column texts of the direct children in order, so whole lists can be
    // compared at once.
    QStringList Texts(QTreeWidgetItem* parent) const {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
        return texts;
    }
    QTreeWidgetItem* Node(int n) const { return Tree()->NodeItem(n); }

    std::unique_ptr<QMenu> menu_;
};

TEST_F(NavigatorTreeTest, ShowsTheStartUpDocumentsEntries) {
    ASSERT_NE(Node(node::kChannels), nullptr);
    EXPECT_EQ(Node(node::kRoot)->text(0), "RM310");
    EXPECT_EQ(Node(node::kRadioInfo)->text(0), "Basic Information");
    // The model decides which nodes exist, so a node the model lacks comes back as null rather
    // than as an empty item.
    EXPECT_EQ(Node(node::kQuickText), nullptr) << "RM310 has no quick text node";
    EXPECT_EQ(Node(node::kChannels)->childCount(), CountZones(Image(), 2));
    // Folding differs per node: channels start folded while the digital group starts unfolded.
    EXPECT_FALSE(Node(node::kChannels)->isExpanded());
    EXPECT_TRUE(Node(node::kDigitalGroup)->isExpanded());
}

// The start document has one zone and the model allows two, so one Add reaches the limit and turns
// Add off. Delete on a zone is offered only while more than one zone remains.
TEST_F(NavigatorTreeTest, ZonesCanBeAddedUpToTheModelsCountAndDeletedDownToOne) {
    auto* channels = Node(node::kChannels);
    ASSERT_EQ(channels->childCount(), 1);
    // Delete is off for the only zone, so the zone list can never become empty.
    EXPECT_FALSE(Enabled(Tree()->ZoneItem(1), ContextCommand::DeleteZone));
    Run(channels, ContextCommand::AddEntry);
    ASSERT_EQ(channels->childCount(), 2);
    // Adding unfolds the parent so the new entry is visible.
    EXPECT_TRUE(channels->isExpanded());
    EXPECT_EQ(Tree()->ZoneItem(2)->childCount(), 1) << "a new zone holds one channel";
    EXPECT_FALSE(Enabled(channels, ContextCommand::AddEntry)) << "RM310 has two zones";
    EXPECT_TRUE(Enabled(Tree()->ZoneItem(1), ContextCommand::DeleteZone));

    Run(Tree()->ZoneItem(1), ContextCommand::DeleteZone);
    EXPECT_EQ(channels->childCount(), 1);
    EXPECT_EQ(CountZones(Image(), 2), 1);
    EXPECT_TRUE(Enabled(channels, ContextCommand::AddEntry));
}

// Deleting a zone that holds more than one channel asks first; a zone of one channel does not.
TEST_F(NavigatorTreeTest, DeletingAZoneOfSeveralChannelsAsksFirst) {
    Run(Node(node::kChannels), ContextCommand::AddEntry);
    // Fifteen additions to zone 1's single channel bring it to 16, the count the warning text
    // quotes.
    for (int added = 1; added < 16; ++added) Run(Tree()->ZoneItem(1), ContextCommand::AddChannel);
    ASSERT_EQ(CountChannels(Image(), 1), 16);
    ASSERT_EQ(CountChannels(Image(), 2), 1);
    // A full copy of the image lets the test prove that a cancelled question leaves every byte as
    // it was.
    const CodeplugImage before = Image();
    // The scripted message service gives this answer to the next question.
    messages_.Answer(MessageAnswer::Cancel);
    Run(Tree()->ZoneItem(1), ContextCommand::DeleteZone);
    ASSERT_EQ(messages_.History().size(), 1u);
    const auto& asked = messages_.History()[0];
    EXPECT_EQ(asked.text, "This deletes the zone with its 16 channels.\nDo you want to continue?");
    EXPECT_EQ(asked.caption, "Warning");
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(Image() == before) << "Cancel deletes nothing";
    EXPECT_EQ(Node(node::kChannels)->childCount(), 2);

    messages_.Answer(MessageAnswer::Ok);
    // The same zone again, now answered with Ok, so this time it goes with all 16 channels.
    Run(Tree()->ZoneItem(1), ContextCommand::DeleteZone);
    EXPECT_EQ(CountZones(Image(), 2), 1);
    // The former second zone has moved up to number 1 and brings its single channel with it.
    EXPECT_EQ(CountChannels(Image(), 1), 1);
    EXPECT_EQ(Node(node::kChannels)->childCount(), 1);

    // The new zone 2 holds one channel, so deleting it must not ask; the history stays at the two
    // earlier questions.
    Run(Node(node::kChannels), ContextCommand::AddEntry);
    Run(Tree()->ZoneItem(2), ContextCommand::DeleteZone);
    EXPECT_EQ(CountZones(Image(), 2), 1);
    EXPECT_EQ(messages_.History().size(), 2u) << "one channel goes without a question";
}

TEST_F(NavigatorTreeTest, ChannelsCanBeAddedUpToSixteenAndDeletedDownToOne) {
    auto* zone = Tree()->ZoneItem(1);
    ASSERT_EQ(zone->childCount(), 1);
    EXPECT_FALSE(Enabled(Tree()->ChannelItem(1, 1), ContextCommand::Delete));
    // The zone item is fetched again on each pass, because adding a channel rebuilds the tree
    // items.
    while (zone->childCount() < 16) {
        ASSERT_TRUE(Enabled(zone, ContextCommand::AddChannel)) << zone->childCount();
        Run(zone, ContextCommand::AddChannel);
        zone = Tree()->ZoneItem(1);
    }
    EXPECT_FALSE(Enabled(zone, ContextCommand::AddChannel));
    // With more than one channel present, Delete turns on even for the last entry, whose name
    // carries its number.
    EXPECT_TRUE(Enabled(Tree()->ChannelItem(1, 16), ContextCommand::Delete));
    EXPECT_EQ(Tree()->ChannelItem(1, 16)->text(0), "Channel 16");
}

TEST_F(NavigatorTreeTest, DeletingAChannelMovesTheFollowingOnesUp) {
    auto* zone = Tree()->ZoneItem(1);
    Run(zone, ContextCommand::AddChannel);
    Run(Tree()->ZoneItem(1), ContextCommand::AddChannel);
    ASSERT_EQ(Texts(Tree()->ZoneItem(1)), (QStringList{"Channel 1", "Channel 2", "Channel 3"}));

    // Deleting the middle channel moves "Channel 3" up to position 2, both in the tree and in the
    // image.
    Run(Tree()->ChannelItem(1, 2), ContextCommand::Delete);
    zone = Tree()->ZoneItem(1);
    EXPECT_EQ(Texts(zone), (QStringList{"Channel 1", "Channel 3"}));
    EXPECT_EQ(ChannelNameOf(Image(), 1, 2), "Channel 3");
    // TargetOf maps an item back to the record it stands for; the moved item must report channel
    // 2, not its old 3.
    const auto moved = Tree()->TargetOf(Tree()->ChannelItem(1, 2));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->channel, 2) << "the moved entry answers to its new number";
    // The selection moves to the entry that took the deleted one's place.
    EXPECT_EQ(Tree()->currentItem(), Tree()->ChannelItem(1, 2));

    // A click on it opens the channel editor at its new flat index.
    Tree()->scrollToItem(Tree()->ChannelItem(1, 2));
    // The spy records each openViewRequested emission as a list of its arguments: the node first,
    // then the index.
    QSignalSpy open(Tree(), &NavigatorTree::openViewRequested);
    const QRect label = Tree()->LabelRect(Tree()->ChannelItem(1, 2));
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, label.center());
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.first().at(0).toInt(), node::kChannels);
    EXPECT_EQ(open.first().at(1).toInt(), 1);
}

// A new scan list takes the smallest unused number but is appended at the end, so after Scan 2 is
// deleted a new list named Scan 2 follows Scan 3.
TEST_F(NavigatorTreeTest, ScanListsTakeTheSmallestFreeNumberAndTheLastDeleteSelectsThePrevious) {
    auto* lists = Node(node::kScanLists);
    ASSERT_EQ(Texts(lists), (QStringList{"Scan 1"}));
    Run(lists, ContextCommand::AddEntry);
    Run(lists, ContextCommand::AddEntry);
    Run(Tree()->ScanListItem(2), ContextCommand::Delete);
    ASSERT_EQ(Texts(lists), (QStringList{"Scan 1", "Scan 3"}));
    Run(lists, ContextCommand::AddEntry);
    EXPECT_EQ(Texts(lists), (QStringList{"Scan 1", "Scan 3", "Scan 2"}));
    EXPECT_EQ(ScanListCount(Image()), 3);

    // Deleting the entry at the end selects the one before it.
    Run(Tree()->ScanListItem(3), ContextCommand::Delete);
    EXPECT_EQ(Texts(lists), (QStringList{"Scan 1", "Scan 3"}));
    EXPECT_EQ(Tree()->currentItem(), Tree()->ScanListItem(2));
    Run(Tree()->ScanListItem(2), ContextCommand::Delete);
    // Only one list remains, so Delete is off for it.
    EXPECT_FALSE(Enabled(Tree()->ScanListItem(1), ContextCommand::Delete)) << "the last list stays";
}

// One copy is held at a time, and Paste is offered only on a different item of the same kind as
// the copy.
TEST_F(NavigatorTreeTest, PasteNeedsACopyOfTheSameKindThatIsNotTheTarget) {
    Run(Tree()->ZoneItem(1), ContextCommand::AddChannel);
    auto* first = Tree()->ChannelItem(1, 1);
    auto* second = Tree()->ChannelItem(1, 2);
    EXPECT_FALSE(Enabled(second, ContextCommand::Paste)) << "nothing copied yet";
    Run(first, ContextCommand::Copy);
    EXPECT_FALSE(Enabled(first, ContextCommand::Paste));
    EXPECT_TRUE(Enabled(second, ContextCommand::Paste));
    EXPECT_FALSE(Enabled(Tree()->ScanListItem(1), ContextCommand::Paste));

    Run(Node(node::kScanLists), ContextCommand::AddEntry);
    Run(Tree()->ScanListItem(1), ContextCommand::Copy);
    EXPECT_TRUE(Enabled(Tree()->ScanListItem(2), ContextCommand::Paste));
    // Copying a scan list replaces the earlier channel copy, so Paste on a channel turns off.
    EXPECT_FALSE(Enabled(second, ContextCommand::Paste)) << "a new copy replaces the old";
    Run(Tree()->ScanListItem(2), ContextCommand::Paste);
    // Pasting replaces the target's contents but keeps its own name.
    EXPECT_EQ(Texts(Node(node::kScanLists)), (QStringList{"Scan 1", "Scan 2"})) << "names stay";
}

// Works with whatever number of groups the start document has. Delete on group 1 is expected to be
// on exactly when at least two groups exist.
TEST_F(NavigatorTreeTest, GroupsFollowTheSameRules) {
    auto* groups = Node(node::kReceiveGroups);
    const int start = groups->childCount();
    ASSERT_GE(start, 1);
    EXPECT_EQ(Enabled(Tree()->GroupItem(1), ContextCommand::Delete), start >= 2);
    Run(groups, ContextCommand::AddEntry);
    EXPECT_EQ(groups->childCount(), start + 1);
    EXPECT_TRUE(Enabled(Tree()->GroupItem(1), ContextCommand::Delete));
    Run(Tree()->GroupItem(start + 1), ContextCommand::Delete);
    EXPECT_EQ(groups->childCount(), start);
}

// Menu texts come from the language file and keep their ampersand mnemonic markers. Nodes without
// commands build no menu at all.
TEST_F(NavigatorTreeTest, MenusCarryTheLanguagesTextsAndOnlyWhereTheyBelong) {
    auto* add = MenuAction(Node(node::kChannels), ContextCommand::AddEntry);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "&Add");
    EXPECT_EQ(Tree()->BuildContextMenu(Node(node::kRadioInfo)), nullptr);
    EXPECT_EQ(Tree()->BuildContextMenu(Node(node::kDigitalGroup)), nullptr);
    menu_.reset(Tree()->BuildContextMenu(Tree()->ChannelItem(1, 1)));
    ASSERT_TRUE(menu_);
    QStringList texts;
    for (auto* action : menu_->actions()) texts << action->text();
    // A channel's menu offers exactly these three commands, in this order.
    EXPECT_EQ(texts, (QStringList{"&Copy", "&Paste", "&Delete"}));
}

// Only a click inside the label rectangle opens a view. A click to the right of the label on the
// same row, and a click on the channels node, both leave the count at one.
TEST_F(NavigatorTreeTest, OnlyAClickOnTheLabelOpens) {
    QSignalSpy open(Tree(), &NavigatorTree::openViewRequested);
    auto* info = Node(node::kRadioInfo);
    const QRect label = Tree()->LabelRect(info);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, label.center());
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.first().at(0).toInt(), node::kRadioInfo);

    const QPoint rightOfLabel(label.right() + 20, label.center().y());
    // Makes sure the point 20 pixels right of the label still lies inside the viewport; otherwise
    // the click would not land on the row at all.
    ASSERT_LT(rightOfLabel.x(), Tree()->viewport()->width());
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, rightOfLabel);
    EXPECT_EQ(open.count(), 1);

    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {},
                      Tree()->LabelRect(Node(node::kChannels)).center());
    EXPECT_EQ(open.count(), 1) << "the channels node itself opens nothing";
}

// A name written straight into the image reaches the tree only after the session announces that
// the zones section changed.
TEST_F(NavigatorTreeTest, RenamesMadeElsewhereReachTheTree) {
    ZoneRecord(Image(), 1).SetName("Harbour");
    Session().NotifyChanged({SectionId::Zones}, nullptr);
    EXPECT_EQ(Tree()->ZoneItem(1)->text(0), "Harbour");
}

}  // namespace
}  // namespace vorn
