// The new-document bytes of the radio-wide settings sections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sections/settings/AlertTones.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes At(const CodeplugImage& image, std::size_t at, std::size_t n) {
    return {image.begin() + at, image.begin() + at + n};
}

// A UTF-16LE text followed by zeros up to size bytes.
Bytes Utf16(const std::string& ascii, std::size_t size) {
    Bytes bytes(size, 0);
    for (std::size_t i = 0; i < ascii.size(); ++i)
        bytes[2 * i] = static_cast<std::uint8_t>(ascii[i]);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

using SettingsDefaultsTest = test::DocumentFixture;

TEST_F(SettingsDefaultsTest, NewDocumentHoldsTheFactorySettings) {
    const auto& image = Image();
    // Programmable keys: side key 1 = code 14, side key 2 = code 24, long-press time 20; the side
    // key 3 bytes and the rest of the gap before the alert tones stay erased.
    EXPECT_EQ(At(image, 0x4640, 16), (Bytes{0xFF, 0x0E, 0x18, 0xFF, 0xFF, 0xFF, 0x14, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Alert tones: every slot 3; 0x4652 bits 4-5 untouched; 0x4655 = slot 19, fixed 0, enable 1,
    // bits 4-7 untouched; volumes 5; announcement in English (the fixture's language).
    EXPECT_EQ(At(image, 0x4650, 10),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0x05, 0x05, 0x05, 0x01}));
    // Option features.
    EXPECT_EQ(At(image, 0x4660, 9), (Bytes{0xFF, 0x0C, 0x00, 0x00, 0x00, 0x03, 0xFB, 0x05, 0x01}));
    // Encryption key 1; its last seven bytes and entry 2 stay erased.
    EXPECT_EQ(At(image, 0x6E78, 40),
              Concat({{0x01, 0x47, 0x20, 0x38, 0x15}, Utf16("Encrypt 1", 28), Bytes(7, 0xFF)}));
    EXPECT_EQ(At(image, 0x6EA0, 40), Bytes(40, 0xFF));
    // DTMF system and 5-tone system.
    EXPECT_EQ(At(image, 0x7220, 5), (Bytes{0x0A, 0x0A, 0x03, 0x03, 0x00}));
    EXPECT_EQ(At(image, 0x7228, 12),
              (Bytes{0x00, 0x0A, 0x0E, 0x78, 0x69, 0x48, 0x71, 0x0A, 0x00, 0x0A, 0x00, 0x01}));
    // Display control: menu bits 0-11 set, 0x8004 bits 4-7 untouched.
    EXPECT_EQ(At(image, 0x8000, 5), (Bytes{0x03, 0x04, 0x01, 0xFF, 0xFF}));
    // Quick texts: count 1, "Hello"; message 2 erased.
    EXPECT_EQ(image[0x8032], 0x01);
    EXPECT_EQ(image[0x8033], 0xFF);
    EXPECT_EQ(At(image, 0x8034, 32), Utf16("Hello", 32));
    EXPECT_EQ(At(image, 0x8054, 32), Bytes(32, 0xFF));
    // The information text has no default.
    EXPECT_EQ(At(image, 0x0070, 64), Bytes(64, 0xFF));
}

TEST(AnnouncementLanguageDefault, FollowsTheModelAndTheLanguageSetting) {
    struct Case {
        const char* model;
        const char* language;
        std::uint8_t stored;
    };
    for (const Case& c : {Case{"RM350", "chinese", 0xFF}, Case{"RM310", "chinese", 0x00},
                          Case{"RM330", "english", 0x01}, Case{"RM310", "", 0x01}}) {
        test::TempDir dir;
        dir.Write("setting.ini", std::string("[setup]\nmodel=") + c.model +
                                     "\nlanguage=" + c.language + "\n" + test::kTestBandTable);
        AppState app;
        ASSERT_TRUE(app.Start(dir.Path() / "setting.ini", "C"));
        ScriptedMessages messages;
        CPcSoftwareDoc document(app, messages);
        document.OnNewDocument();
        EXPECT_EQ(document.Image()[0x4659], c.stored) << c.model << " " << c.language;
    }
}

}  // namespace
}  // namespace vorn
