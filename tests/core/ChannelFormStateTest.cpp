/*
 * Tests the state the channel form is built from: zone and channel counts, which add, delete and
 * step actions are enabled, how a remembered sub-item number is pulled onto an existing zone and
 * channel, and how reference choices list record names. A new document has one zone of one
 * channel, so only adding is offered. The second argument of MakeChannelFormState caps the number
 * of zones, as the canAddZone checks with 2 show; the other calls pass 16.
 */
#include "core/sections/channel/ChannelFormState.h"

#include <gtest/gtest.h>

#include "core/sections/channel/ReferenceChoices.h"
#include "tests/core/ChannelAreaFixture.h"

namespace vorn {
namespace {

using ChannelFormStateTest = test::ChannelAreaFixture;

TEST_F(ChannelFormStateTest, ANewDocumentOffersOnlyAdding) {
    const auto state = MakeChannelFormState(Image(), 16, 1, 1);
    EXPECT_EQ(state.zoneCount, 1);
    EXPECT_EQ(state.channelCount, 1);
    EXPECT_TRUE(state.canAddZone);
    EXPECT_TRUE(state.canAddChannel);
    EXPECT_FALSE(state.canDeleteZone);
    EXPECT_FALSE(state.canDeleteChannel);
    EXPECT_FALSE(state.canGoToEarlierZone || state.canGoToLaterZone);
    EXPECT_FALSE(state.canGoToEarlierChannel || state.canGoToLaterChannel);
    // With a limit of 2, a second zone may still be added; after Layout({1, 1}) two zones exist
    // and the limit is reached.
    EXPECT_TRUE(MakeChannelFormState(Image(), 2, 1, 1).canAddZone);
    Layout({1, 1});
    EXPECT_FALSE(MakeChannelFormState(Image(), 2, 1, 1).canAddZone);
}

TEST_F(ChannelFormStateTest, TheRememberedChannelIsPulledBackOntoAnExistingOne) {
    Layout({3, 2});
    struct Case {
        int subItem;
        int zone;
        int channel;
    };
    // Sub-items count from 0, sixteen per zone: 17 = (2 − 1) · 16 + (2 − 1) is zone 2, channel 2.
    // A channel past its zone's count falls to that zone's last channel, a zone past the layout to
    // the last zone, and a negative number to zone 1, channel 1.
    for (const auto& c :
         std::vector<Case>{{0, 1, 1},
                           {2, 1, 3},
                           {17, 2, 2},
                           {5, 1, 3},    // channel 6 of zone 1 was deleted
                           {18, 2, 2},   // channel 3 of zone 2 never existed
                           {200, 2, 2},  // zone 13 channel 9: the last zone and channel
                           {-4, 1, 1}}) {
        const auto state = ChannelFormStateForSubItem(Image(), 16, c.subItem);
        EXPECT_EQ(state.zone, c.zone) << c.subItem;
        EXPECT_EQ(state.channel, c.channel) << c.subItem;
    }
    EXPECT_EQ(ChannelSubItem(2, 2), 17);
}

TEST_F(ChannelFormStateTest, StepsMoveWithinTheExistingEntries) {
    Layout({3, 2, 1});
    auto state = MakeChannelFormState(Image(), 16, 1, 2);
    state = StepChannel(Image(), 16, state, NavigationStep::Last);
    EXPECT_EQ(state.channel, 3);
    EXPECT_FALSE(state.canGoToLaterChannel);
    // Stepping to another zone starts at its channel 1 and takes that zone's channel count.
    state = StepZone(Image(), 16, state, NavigationStep::Next);
    EXPECT_EQ(state.zone, 2);
    EXPECT_EQ(state.channel, 1);
    EXPECT_EQ(state.channelCount, 2);
    state = StepZone(Image(), 16, state, NavigationStep::Last);
    EXPECT_EQ(state.zone, 3);
    EXPECT_FALSE(state.canGoToLaterZone);
    EXPECT_TRUE(state.canGoToEarlierZone);
    state = StepZone(Image(), 16, state, NavigationStep::First);
    EXPECT_EQ(state.zone, 1);
}

TEST(ReferenceChoicesTest, EntriesStandForTheirRecordNumbers) {
    const std::vector<std::string> names = {"Alan", "Al", "Al", "", "Beyond"};
    // Listing stops at the first empty name, so Beyond is left out, while the duplicate Al stays.
    // Position 0 is the none text and every other position is its record number; a position past
    // the list gives 0.
    const auto choices = MakeReferenceChoices(names, 3, "None");
    EXPECT_EQ(choices.entries, (std::vector<std::string>{"None", "Alan", "Al", "Al"}));
    EXPECT_EQ(choices.selected, 3);
    EXPECT_EQ(choices.NumberOf(2), 2);
    EXPECT_EQ(choices.NumberOf(0), 0);
    EXPECT_EQ(choices.NumberOf(9), 0);
    // A reference past the listed records shows none.
    EXPECT_EQ(MakeReferenceChoices(names, 5, "None").selected, 0);
    EXPECT_EQ(MakeReferenceChoices(names, 0, "None").selected, 0);
}

}  // namespace
}  // namespace vorn
