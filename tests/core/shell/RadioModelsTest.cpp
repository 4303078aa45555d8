#include "core/RadioModels.h"

#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/sections/settings/AlertTones.h"
#include "core/sections/settings/ProgrammableKeys.h"
#include "core/shell/MenuCommands.h"

namespace vorn {
namespace {

// Every rule that depends on the model reads the one table; a model it does not list behaves as
// the plain RM310.
TEST(RadioModels, EveryModelRuleReadsTheTable) {
    for (const std::string_view model : {"RM310", "RM310S", "RM330", "RM350", "RM430", "XY1"}) {
        const RadioModel& row = ModelTraits(model);
        EXPECT_EQ(AppState::ZoneCountFor(model), row.zoneCount) << model;
        EXPECT_EQ(ShowsQuickTextAndDisplayNodes(model), row.quickTextAndDisplayNodes) << model;
        EXPECT_EQ(EditMenuKeepsQuickTextAndDisplay(model), row.quickTextAndDisplayInEditMenu)
            << model;
        EXPECT_EQ(ProgrammableKeys::HasSideKey3(model), row.sideKey3) << model;
        EXPECT_EQ(AlertTones::HasAnnounceLanguage(model), row.announceLanguage) << model;
    }
    EXPECT_EQ(ModelTraits("XY1").name, "RM310");
    EXPECT_TRUE(ModelTraits("RM310S").bandLocked);
    EXPECT_FALSE(ModelTraits("RM310").bandLocked);
}

}  // namespace
}  // namespace vorn
