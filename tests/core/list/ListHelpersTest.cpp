/*
 * Tests the small shared list helpers: the three states of Outcome, RowListOutcome with its row to
 * show, UniqueName choosing the smallest free numbered name, and NameAsStored cutting names to 14
 * units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Outcome.h"
#include "core/list/ListOutcome.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"

namespace vorn {
namespace {

TEST(Outcome, OneLeftUnfilledIsIgnoredNotDone) {
    // A default Outcome is neither done nor refused. It counts as ignored and converts to false.
    const Outcome unfilled;
    EXPECT_FALSE(unfilled);
    EXPECT_TRUE(unfilled.IsIgnored());
    EXPECT_FALSE(RowListOutcome{});
    EXPECT_FALSE(Outcome::Refused("IDS_EXIST_NAME").IsIgnored());
    EXPECT_FALSE(Outcome::Done().IsIgnored());
}

TEST(ListOutcome, DoneNamesTheEntryToShowRefusedNamesNone) {
    const auto done = RowListOutcome::Done(3, {SectionId::QuickTexts});
    ASSERT_TRUE(done);
    EXPECT_EQ(done.next, 3);
    EXPECT_TRUE(done.outcome.changed.Has(SectionId::QuickTexts));
    const auto refused = RowListOutcome::Refused("IDS_PROMPT_QUICKTEXTMEMBER");
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.next);
    EXPECT_EQ(refused.outcome.messageKey, "IDS_PROMPT_QUICKTEXTMEMBER");
}

TEST(UniqueName, TakesTheSmallestFreeNumberOrTheLastWhenAllAreTaken) {
    struct Case {
        std::vector<std::string> inUse;
        int candidates;
        std::string expected;
    };
    // Names are compared with exact case, so "zone 1" does not block "Zone 1". When every
    // candidate is taken, the last one is returned: with two candidates, "Zone 2".
    for (const Case& c : {Case{{}, 16, "Zone 1"}, Case{{"Zone 1", "Zone 3"}, 16, "Zone 2"},
                          Case{{"Zone 2", "Zone 1"}, 16, "Zone 3"},
                          Case{{"Zone 1", "Zone 2"}, 2, "Zone 2"}, Case{{"zone 1"}, 4, "Zone 1"}}) {
        EXPECT_EQ(UniqueName("Zone ", c.candidates, c.inUse), c.expected) << c.expected;
    }
}

TEST(NameAsStored, CutsToFourteenCodeUnits) {
    EXPECT_EQ(NameAsStored("Channel 1"), "Channel 1");
    EXPECT_EQ(NameAsStored("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMN");
}

}  // namespace
}  // namespace vorn
