// The radio-wide settings sections of a new document as JSON.

#include <gtest/gtest.h>

#include "cli/dump/SectionDumps.h"
#include "core/sections/settings/EncryptionKeys.h"
#include "tests/core/TestDocument.h"

namespace vorn::cli {
namespace {

using SettingsDumpTest = test::DocumentFixture;

// Small sections are compared as whole strings. The alert tones and display sections are
// spot-checked instead, through their sizes (20 tones, 12 menu flags) and a few keys, so a new key
// in those sections does not break the test.
TEST_F(SettingsDumpTest, NewDocumentSettingsAsTheEditorsShowThem) {
    const auto& document = Document();
    EXPECT_EQ(DumpOptionFeatures(document).dump(),
              R"({"txIndicatorLamp":true,"rxIndicatorLamp":true,"whisper":false,"batterySave":3,)"
              R"("squelchLevel":3,"totSeconds":60,"totPreAlertSeconds":0,"totRekeySeconds":0,)"
              R"("totResetSeconds":0,"voxEnable":false,"pttCancelsVox":false,)"
              R"("inhibitPttWhileReceiving":true,"voxSensitivity":5,"voxHoldTimeSeconds":"0.1",)"
              R"("informationText":""})");
    EXPECT_EQ(DumpProgrammableKeys(document).dump(),
              R"({"longPressTimeMs":2000,"topKeyShort":0,"topKeyLong":0,"sideKey1Short":11,)"
              R"("sideKey1Long":0,"sideKey2Short":17,"sideKey2Long":0,"sideKey3Short":0,)"
              R"("sideKey3Long":0})");
    // The tones are an object keyed by name, which is why size() counts the named entries.
    const Json tones = DumpAlertTones(document);
    EXPECT_EQ(tones["alertToneEnable"], 1);
    EXPECT_EQ(tones["tones"].size(), 20u);
    EXPECT_EQ(tones["tones"]["calling"], 2);
    EXPECT_EQ(tones["fixedSideToneVolume"], 5);
    EXPECT_EQ(tones["announceLanguage"], 2);
    const Json display = DumpDisplayControl(document);
    EXPECT_EQ(display["backlight"], 3);
    EXPECT_EQ(display["keypadLock"], 4);
    EXPECT_EQ(display["menu"].size(), 12u);
    EXPECT_EQ(display["menu"]["vox"], true);
    EXPECT_EQ(DumpEncryptionKeys(document).dump(),
              R"([{"number":1,"name":"Encrypt 1","key":"47203815"}])");
    EXPECT_EQ(DumpQuickTexts(document).dump(), R"({"count":1,"messages":["Hello"]})");
    EXPECT_EQ(DumpFiveToneSystem(document).dump(),
              R"({"system":0,"groupCallTone":10,"repeatTone":14,"tone1Frequency":"2700.0",)"
              R"("tone1DurationMs":100,"tone2Frequency":"2900.0","tone2DurationMs":100,)"
              R"("preCarrierTimeMs":10})");
    EXPECT_EQ(DumpDtmfSystem(document).dump(),
              R"({"firstDigitTimeMs":100,"firstDigitDelayMs":100,"digitIntervalMs":30,)"
              R"("digitDurationMs":30,"dCode":null})");
}

// Each byte is set out of range in the image before the document is read. The dumps must then fall
// back or pass the value through without failing.
TEST_F(SettingsDumpTest, DamagedBytesStillGiveValidValues) {
    auto& image = Image();
    image[0x8000] = 0x99;  // backlight past its list
    image[0x8032] = 0xFF;  // quick text count unset
    image[0x7224] = 7;     // D code 7
    const auto& document = Document();
    // A backlight value beyond the list reads as the first entry, 0.
    EXPECT_EQ(DumpDisplayControl(document)["backlight"], 0);
    // The unset count reads as 0, yet the stored message is still listed, so the messages do not
    // depend on the count.
    EXPECT_EQ(DumpQuickTexts(document).dump(), R"({"count":0,"messages":["Hello"]})");
    // A stored D code replaces the null shown for a new document.
    EXPECT_EQ(DumpDtmfSystem(document)["dCode"], 7);
}

}  // namespace
}  // namespace vorn::cli
