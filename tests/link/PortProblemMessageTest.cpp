/*
 * Checks the texts shown when a port cannot be used, in English and in Chinese. FillPlaceholders
 * fills numbered markers. PortProblemMessage gives a specific text for some problem kinds and an
 * empty one for others. LinkFailureMessage starts from the general link-failure text and names the
 * port from the settings.
 */
#include <gtest/gtest.h>

#include "link/PortProblemMessage.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

TEST(FillPlaceholdersTest, ReplacesNumberedPlaceholdersOnce) {
    EXPECT_EQ(FillPlaceholders("port %1 (%2)", {"3", "/dev/ttyUSB2"}), "port 3 (/dev/ttyUSB2)");
    // Each marker is filled once: "%2%1" becomes "b" then "a%2", and the "%2" inside the filled
    // text is not filled again.
    EXPECT_EQ(FillPlaceholders("%2%1", {"a%2", "b"}), "ba%2");
    // A marker with no value becomes empty, "%%" becomes one '%', and a lone '%' stays.
    EXPECT_EQ(FillPlaceholders("%3 left out, 100%% kept, % alone", {"x"}),
              " left out, 100% kept, % alone");
    EXPECT_EQ(FillPlaceholders("ends with %", {}), "ends with %");
}

class PortProblemMessageTest : public ::testing::TestWithParam<const char*> {
protected:
    PortProblemMessageTest() {
        // The test parameter picks the language written into the settings.
        app_.Start(dir_.WriteSettings(std::string("language=") + GetParam(), ""), "C");
    }
    test::SettingsFolder dir_;
    AppState app_;
};

TEST_P(PortProblemMessageTest, NamesThePortTheDeviceAndTheFix) {
    PortOpenProblem problem;
    problem.port = 3;
    problem.device = "/dev/ttyUSB2";
    problem.kind = PortOpenProblem::Kind::NoPermission;
    problem.group = "uucp";
    std::string message = PortProblemMessage(app_, problem);
    // A NoPermission message names the port, the device and the usermod command with the group.
    for (const char* part : {"3", "/dev/ttyUSB2", "usermod -aG uucp"}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    }

    problem.kind = PortOpenProblem::Kind::InUse;
    problem.holder = "minicom (pid 4242)";
    message = PortProblemMessage(app_, problem);
    for (const char* part : {"/dev/ttyUSB2", "minicom (pid 4242)"}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    }
    problem.holder.clear();
    // With no holder known, no raw "%3" is left and the general text about another program is used
    // instead.
    EXPECT_EQ(PortProblemMessage(app_, problem).find("%3"), std::string::npos);
    EXPECT_NE(PortProblemMessage(app_, problem).find(app_.Text("IDS_PORT_OTHERPROGRAM")),
              std::string::npos);
}

TEST_P(PortProblemMessageTest, OtherwiseTheLinkFailureIsTheGeneralOneNamingThePortTriedFirst) {
    PortOpenProblem problem;
    problem.kind = PortOpenProblem::Kind::NotFound;
    problem.device = "/dev/ttyUSB0";
    app_.Config().File().WriteText("ports", "com3", "/dev/radio-cable");
    app_.Config().SetCom(3);
    // NotFound gets no specific text.
    EXPECT_EQ(PortProblemMessage(app_, problem), "");
    const std::string message = LinkFailureMessage(app_, problem);
    // The general failure text comes first and ends with a newline, followed by port 3 and the
    // device mapped to it in [ports].
    EXPECT_EQ(message.rfind(app_.Text("IDS_ERROR_PORTCONN") + "\n", 0), 0u) << message;
    EXPECT_NE(message.find("3"), std::string::npos) << message;
    EXPECT_NE(message.find("/dev/radio-cable"), std::string::npos) << message;
    EXPECT_EQ(message.find("%"), std::string::npos) << message;
    // This keeps the prefix check above from passing on an empty text.
    EXPECT_FALSE(app_.Text("IDS_ERROR_PORTCONN").empty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PortProblemMessageTest,
                         ::testing::Values("english", "chinese"));

}  // namespace
}  // namespace vorn
