// Option features, display control, the DTMF and the 5-tone system: the fields whose stored form
// is not what the editor shows.

#include <gtest/gtest.h>

#include "core/LanguageTable.h"
#include "core/sections/settings/DisplayControl.h"
#include "core/sections/settings/DtmfSystem.h"
#include "core/sections/settings/FiveToneSystem.h"
#include "core/sections/settings/OptionFeatures.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

using SettingsRecordsTest = test::DocumentFixture;

TEST_F(SettingsRecordsTest, OptionFeaturesShowTheFactoryValues) {
    using L = OptionFeaturesLayout;
    const OptionFeatures options(Image());
    // The factory bytes from 0x4660 are FF 0C 00 00 00 03 FB 05 01; the TOT byte 0x0C (12) times
    // five gives the 60 seconds checked below.
    EXPECT_EQ(options.Get<L::TxLamp>(), 1u);
    EXPECT_EQ(options.Get<L::Whisper>(), 0u);
    EXPECT_EQ(options.Get<L::BatterySave>(), 3u);
    EXPECT_EQ(options.TotSeconds(), 60);
    EXPECT_FALSE(options.VoxFieldsEnabled());
    EXPECT_EQ(options.Get<L::InhibitPttWhileReceiving>(), 1u);
    EXPECT_EQ(options.InformationText(), "");
}

TEST_F(SettingsRecordsTest, TotIsStoredInFiveSecondSteps) {
    const OptionFeatures options(Image());
    // Seconds are divided by five and truncated: 7 stores 1, 600 stores 120, and 5000 (1000 steps)
    // is capped at 255.
    options.SetTotSeconds(7);
    EXPECT_EQ(Image()[0x4661], 1);
    options.SetTotSeconds(600);
    EXPECT_EQ(Image()[0x4661], 120);
    options.SetTotSeconds(5000);  // never wraps within the byte
    EXPECT_EQ(Image()[0x4661], 255);
}

TEST_F(SettingsRecordsTest, WritingBatterySaveKeepsTheRadiosBits) {
    Image()[0x4660] = 0xE0;
    const OptionFeatures options(Image());
    // Battery save takes bits 2-3: writing 2 turns 0xE0 into 0xE8 and leaves the other bits as
    // they were.
    options.Set<OptionFeaturesLayout::BatterySave>(2);
    EXPECT_EQ(Image()[0x4660], 0xE8);
}

TEST_F(SettingsRecordsTest, InformationTextKeepsThirtyTwoCodeUnits) {
    const OptionFeatures options(Image());
    // Text longer than 32 UTF-16 code units is cut, not rejected.
    options.SetInformationText(std::string(40, 'x'));
    EXPECT_EQ(options.InformationText(), std::string(32, 'x'));
    // A zero first code unit ends the text, so it reads as empty.
    Image()[0x70] = 0x00;
    Image()[0x71] = 0x00;
    EXPECT_EQ(options.InformationText(), "");
}

TEST_F(SettingsRecordsTest, DisplayBytesPastTheirListsShowTheFirstEntry) {
    const DisplayControl display(Image());
    EXPECT_EQ(display.BacklightPosition(), 3);
    EXPECT_EQ(display.KeypadLockPosition(), 4);
    // 0xFF is past the backlight list and 6 past the six-entry keypad-lock list, so both show
    // position 0; an LED byte of 2 reads as off.
    Image()[0x8000] = 0xFF;
    Image()[0x8001] = 6;
    Image()[0x8002] = 2;
    EXPECT_EQ(display.BacklightPosition(), 0);
    EXPECT_EQ(display.KeypadLockPosition(), 0);
    EXPECT_FALSE(display.LedIndicator());
}

TEST_F(SettingsRecordsTest, MenuEntriesAreSingleBits) {
    const DisplayControl display(Image());
    // Menu entries 0-7 are the bits of 0x8003 and entries 8-11 bits 0-3 of 0x8004, so entry 9
    // clears bit 1 there: 0xFF becomes 0xFD.
    display.SetMenuShown(9, false);  // Encryption
    EXPECT_EQ(Image()[0x8003], 0xFF);
    EXPECT_EQ(Image()[0x8004], 0xFD);
    Image()[0x8003] = 0x01;
    Image()[0x8004] = 0x00;
    for (int entry = 0; entry < 12; ++entry)
        EXPECT_EQ(display.MenuShown(entry), entry == 0) << entry;
    // An entry past 11 reads as hidden.
    EXPECT_FALSE(display.MenuShown(12));
}

TEST(DisplayChoices, NumbersCarryTheSecondsWord) {
    const LanguageTable texts(std::filesystem::path(VORN_DATA_DIR) / "english.lang");
    EXPECT_EQ(BacklightChoices(texts), (std::vector<std::string>{"Always On", "Always Off", "5s",
                                                                 "10s", "15s", "30s", "60s"}));
    EXPECT_EQ(KeypadLockChoices(texts),
              (std::vector<std::string>{"Never Lock", "5s", "10s", "15s", "30s", "60s"}));
}

TEST_F(SettingsRecordsTest, FiveToneValuesAreScaled) {
    const FiveToneSystem fiveTone(Image());
    // Frequencies are 16-bit little-endian values: factory bytes 0x78 0x69 at 0x722B give 0x6978 =
    // 27000, and 10000 = 0x2710 is written as 0x10 0x27.
    EXPECT_EQ(fiveTone.ToneFrequency(0), 27000);
    EXPECT_EQ(fiveTone.ToneFrequency(1), 29000);
    fiveTone.SetToneFrequency(0, 10000);
    EXPECT_EQ(Image()[0x722B], 0x10);
    EXPECT_EQ(Image()[0x722C], 0x27);
    // Durations are held in tens of milliseconds and truncated, so 15 stores 1 and reads back as
    // 10.
    fiveTone.SetToneDurationMs(1, 15);
    EXPECT_EQ(Image()[0x7231], 1);
    EXPECT_EQ(fiveTone.ToneDurationMs(1), 10);
    fiveTone.SetPreCarrierTimeMs(2550);
    EXPECT_EQ(Image()[0x7233], 255);
    // Tone indexes other than 0 and 1 touch nothing.
    const auto before = Image();
    fiveTone.SetToneFrequency(2, 1);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(fiveTone.ToneFrequency(2), 0);
}

TEST_F(SettingsRecordsTest, DtmfTimesAreTensOfMilliseconds) {
    using L = DtmfSystemLayout;
    const DtmfSystem dtmf(Image());
    // DTMF bytes hold tens of milliseconds: factory 0x0A reads 100 and 0x03 reads 30; 1005
    // truncates to 100 and 9999 is capped at 255.
    EXPECT_EQ(dtmf.TimeMs<L::FirstDigitTime>(), 100);
    EXPECT_EQ(dtmf.TimeMs<L::DigitInterval>(), 30);
    dtmf.SetTimeMs<L::DigitInterval>(1005);
    EXPECT_EQ(Image()[0x7222], 100);
    dtmf.SetTimeMs<L::DigitDuration>(9999);
    EXPECT_EQ(Image()[0x7223], 255);
}

}  // namespace
}  // namespace vorn
