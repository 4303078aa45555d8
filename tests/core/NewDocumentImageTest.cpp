// The image of a new document, byte for byte: every section's factory defaults over the written
// range 0x0000..0x843F, and 0xFF wherever no section writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppState.h"
#include "core/CodeplugImage.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Pairs of hexadecimal digits; blanks between them are only for reading.
Bytes Hex(std::string_view digits) {
    // Collects whole bytes only; an odd digit left over at the end is never pushed.
    Bytes bytes;
    // Holds the first digit of a pair until its partner arrives, and is -1 when no digit is
    // pending.
    int high = -1;
    for (const char c : digits) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // Digits map to 0..9 and letters, in either case, to 10 and up; no other character is
        // checked, so only hex digits and blanks belong in the text.
        const int value = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) {
            high = value;
        } else {
            // The first digit of the pair goes into the high nibble, so "4F" gives 0x4F.
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}

Bytes Repeat(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

// No terminator is added, so the 15-character serial takes exactly 0x005D..0x006B and ends just
// before the hardware version at 0x006C.
Bytes Ascii(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// An ASCII text as UTF-16LE in a zero-filled field of the given size.
Bytes Utf16(std::string_view text, std::size_t size) {
    Bytes bytes(size, 0x00);
    // Each character takes the low byte of its 2-byte unit and the high byte stays zero; copying
    // stops once a whole unit no longer fits, so "Hello" in 32 bytes fills bytes 0..9 and leaves
    // 22 zeros.
    for (std::size_t i = 0; i < text.size() && 2 * i + 1 < size; ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
    }
    return bytes;
}

Bytes Name(std::string_view text) {
    // 28 bytes is the name size used by every named record below, room for 14 characters.
    return Utf16(text, 28);
}

std::string HexText(const std::uint8_t* bytes, std::size_t count) {
    std::string text;
    char cell[4];
    for (std::size_t i = 0; i < count; ++i) {
        // The 4-byte cell holds a space, two digits and the terminator; the first byte has no
        // leading space, so the output reads "05 21 43".
        std::snprintf(cell, sizeof cell, i == 0 ? "%02X" : " %02X", bytes[i]);
        text += cell;
    }
    return text;
}

std::string Address(std::size_t address) {
    char text[16];
    // At least four hex digits, e.g. 0x4C20; larger addresses print wider.
    std::snprintf(text, sizeof text, "0x%04zX", address);
    return text;
}

// One expected run of bytes; the section text names the run in failure messages.
struct Row {
    std::string section;
    std::size_t address;
    Bytes bytes;
};

// What differs between configurations: the model name setting and the announcement language
// that the alert tones take from the model and the language setting.
struct Setup {
    std::string model;
    std::uint8_t announcementLanguage;
};

// Every row must end at or before this address, and ExpectRows asserts that for each row.
constexpr std::size_t kLastWrittenByte = 0x843F;

// The fixed code table, eight 3-byte entries to a row, each entry's first digit in the high nibble
// of its first byte.
const char* const kFixedCodes[8] = {
    "775F57 777557 75DD57 75F757 7D5755 7D7D55 7FD555 7FFF55",
    "5F555F 5F7F5F 5DD75F 5DFD5F 555D5D 55775D 57DF5D 57F55D",
    "D75D77 D77777 D5DF77 D5F577 DD5575 DD7F75 DFD775 DFFD75",
    "FF577F FF7D7F FDD57F FDFF7F F55F7D F5757D F7DD7D F7F77D",
    "F755D7 F77FD7 F5D7D7 F5FDD7 FD5DD5 FD77D5 FFDFD5 FFF5D5",
    "DF5FDF DF75DF DDDDDF DDF7DF D557DD D57DDD D7D5DD D7FFDD",
    "5757F7 577DF7 55D5F7 55FFF7 5D5FF5 5D75F5 5FDDF5 5FF7F5",
    "7F5DFF 7F77FF 7DDFFF 7DF5FF 7555FD 757FFD 77D7FD 77FDFD",
};

// Every byte a new document's defaults define, in the order the new document writes them. Bytes
// of a record that its section leaves alone are not listed; they must stay 0xFF.
std::vector<Row> ExpectedImage(const Setup& setup) {
    // The model name takes up to 8 ASCII bytes and is padded with 0xFF, not zero; "RM310" leaves 3
    // bytes of 0xFF.
    Bytes model = Repeat(0xFF, 8);
    for (std::size_t i = 0; i < setup.model.size() && i < 8; ++i) {
        model[i] = static_cast<std::uint8_t>(setup.model[i]);
    }

    // The radio information block and the option-features text come first; the 64-byte text at
    // 0x0070 ends at 0x00AF.
    std::vector<Row> rows = {
        // Radio information block; band 6 of the test band table is 04000470.
        {"radio information: model name", 0x0000, model},
        {"radio information: band index 6", 0x0008, Hex("06")},
        {"radio information: band code of data6", 0x0009, Hex("04 00 04 70")},
        {"radio information: programming time 20130803070707", 0x0030, Hex("20 13 08 03 07 07 07")},
        {"radio information: markers", 0x0037, Hex("55 AA 55 AA")},
        {"radio information: PC software version 0112", 0x003B, Hex("00 01 01 02")},
        {"radio information: serial number", 0x005D, Ascii("012345678901234")},
        {"radio information: hardware version 0100", 0x006C, Hex("00 01 00 00")},
        {"option features: information text, not set", 0x0070, Repeat(0xFF, 64)},
    };

    // Eight rows of 24 bytes from 0x4580 cover 0x4580..0x463F and end just before the programmable
    // keys at 0x4640.
    for (std::size_t row = 0; row < 8; ++row) {
        rows.push_back({"fixed code table: entries " + std::to_string(8 * row) + " to " +
                            std::to_string(8 * row + 7),
                        0x4580 + 24 * row, Hex(kFixedCodes[row])});
    }

    // Rows follow the order in which the document writes its sections, not address order, so the
    // checks below work on addresses alone.
    const std::vector<Row> sections = {
        // Programmable keys: slots 0..7, then the long-press time over slot 6.
        {"programmable keys: top key short", 0x4640, Hex("FF")},
        {"programmable keys: side key 1 short, code 14", 0x4641, Hex("0E")},
        {"programmable keys: side key 2 short, code 24", 0x4642, Hex("18")},
        {"programmable keys: long presses", 0x4643, Hex("FF FF FF")},
        {"programmable keys: long-press time 2000 ms", 0x4646, Hex("14")},
        {"programmable keys: side key 3 long", 0x4647, Hex("FF")},

        // Alert tones: every slot stored 3, bits 4-5 of 0x4652 untouched.
        {"alert tones: tone slots 0 to 18", 0x4650, Hex("FF FF FF FF FF")},
        {"alert tones: slot 19, voice volume not fixed, alert tones on", 0x4655, Hex("FB")},
        {"alert tones: fixed voice, alert and side-tone volumes 5", 0x4656, Hex("05 05 05")},
        {"alert tones: announcement language", 0x4659, Bytes{setup.announcementLanguage}},

        // Option features.
        {"option features: lamps on, battery save 3, whisper off", 0x4660, Hex("FF")},
        {"option features: TOT 60 s", 0x4661, Hex("0C")},
        {"option features: pre-alert, rekey, reset off", 0x4662, Hex("00 00 00")},
        {"option features: squelch 3", 0x4665, Hex("03")},
        {"option features: VOX off, PTT cancels VOX off, inhibit PTT on", 0x4666, Hex("FB")},
        {"option features: VOX sensitivity 5", 0x4667, Hex("05")},
        {"option features: VOX hold time 0.1 s", 0x4668, Hex("01")},

        // Digital basic settings.
        {"digital basic settings: radio ID 0000001", 0x4C20, Hex("00 00 00 10")},
        {"digital basic settings: hang times 2.5, 1.5, 2.5 s", 0x4C24, Hex("05 03 05")},
        {"digital basic settings: group and all call allowed", 0x4C27, Hex("F3")},
        {"digital basic settings: wake-up preamble 8", 0x4C28, Hex("08")},
        {"digital basic settings: group call start ID 1000000", 0x4C29, Hex("10 00 00 00")},

        // Scan list 1 "Scan 1".
        {"scan lists: list 1 flags (nuisance delete and reset)", 0x4690, Hex("60")},
        {"scan lists: list 1 priority channels (1, 1) and (1, 1)", 0x4691, Hex("01 01 01 01")},
        {"scan lists: list 1 revert channel 0", 0x4695, Hex("00")},
        {"scan lists: list 1 designated channel (1, 1)", 0x4696, Hex("01 01")},
        {"scan lists: list 1 dwell times 3.00 s", 0x4698, Hex("0C 0C")},
        {"scan lists: list 1 scan back times 2.0 s", 0x469A, Hex("14 14")},
        {"scan lists: list 1 talkback off", 0x469C, Hex("FE")},
        {"scan lists: list 1 member 1 (1, 1)", 0x46A8, Hex("01 01")},
        {"scan lists: list 1 members 2 to 16 none", 0x46AA, Repeat(0xFF, 30)},
        {"scan lists: list 1 name", 0x46C8, Name("Scan 1")},

        // Digital emergency.
        {"digital emergency: type 3 (off), mode 0, revert off", 0x4C10, Hex("E3")},
        {"digital emergency: cycle count 1, cycle times 10", 0x4C11, Hex("01 0A 0A")},
        {"digital emergency: revert zone 1", 0x4C14, Hex("01")},
        {"digital emergency: revert channel, not written", 0x4C15, Hex("FF")},
        {"digital emergency: emergency ID 1000001", 0x4C16, Hex("10 00 00 10")},

        // Contact 1 "Contact 1".
        {"contacts: contact 1 index", 0x4C38, Hex("01")},
        {"contacts: contact 1 call ID 1000001", 0x4C39, Hex("10 00 00 10")},
        {"contacts: contact 1 name", 0x4C3D, Name("Contact 1")},

        // Receive group list 1 "Group 1".
        {"receive group lists: group 1 member 1 = contact 1", 0x6B78, Hex("01")},
        {"receive group lists: group 1 members 2 to 16, not written", 0x6B79, Repeat(0xFF, 15)},
        {"receive group lists: group 1 member count 1", 0x6B88, Hex("01")},
        {"receive group lists: group 1 name", 0x6B89, Name("Group 1")},

        // Encryption key 1 "Encrypt 1".
        {"encryption keys: entry 1 number", 0x6E78, Hex("01")},
        {"encryption keys: entry 1 key 47203815", 0x6E79, Hex("47 20 38 15")},
        {"encryption keys: entry 1 name", 0x6E7D, Name("Encrypt 1")},

        // Zone 1 "Zone 1" with channel 1 "Channel 1" at the band's lower limit, 400.00000 MHz.
        {"zones: zone 1 member 1", 0x0280, Hex("01")},
        {"zones: zone 1 members 2 to 16, not written", 0x0281, Repeat(0xFF, 15)},
        {"zones: zone 1 flag", 0x0290, Hex("01")},
        {"zones: zone 1 name", 0x0291, Name("Zone 1")},
        {"channels: (1,1) RX and TX frequency 400.00000 MHz", 0x0580,
         Hex("00 00 00 40  00 00 00 40")},
        {"channels: (1,1) RX and TX tone none", 0x0588, Hex("FF FF  FF FF")},
        {"channels: (1,1) tone coefficients", 0x058C, Repeat(0xFF, 8)},
        {"channels: (1,1) digital, power 2, bandwidth 3, no auto scan", 0x0594, Hex("7F")},
        {"channels: (1,1) RX and TX colour code index 0", 0x0595, Hex("01 01")},
        {"channels: (1,1) RX group list 1, TX contact 1", 0x0597, Hex("01 01")},
        {"channels: (1,1) BCL 2, polite 3, tail reversal, tone tail", 0x0599, Hex("DF")},
        {"channels: (1,1) scan list none", 0x059A, Hex("FF")},
        {"channels: (1,1) channel type 1", 0x059B, Hex("FF")},
        {"channels: (1,1) encryption key none", 0x059C, Hex("FF")},
        {"channels: (1,1) name", 0x059D, Name("Channel 1")},
        {"channels: (1,1) PTT on, PTT off, decode sequence none", 0x05B9, Hex("FF FF FF")},

        // 5-tone system.
        {"5-tone system: system 0, group call tone 10, repeat tone 14", 0x7228, Hex("00 0A 0E")},
        {"5-tone system: tone frequencies 2700.0 and 2900.0 Hz", 0x722B, Hex("78 69  48 71")},
        {"5-tone system: tone durations 100 ms", 0x722F, Hex("0A 00  0A 00")},
        {"5-tone system: pre-carrier time 10 ms", 0x7233, Hex("01")},

        // DTMF system.
        {"DTMF system: first digit time and delay 100 ms", 0x7220, Hex("0A 0A")},
        {"DTMF system: digit interval and duration 30 ms", 0x7222, Hex("03 03")},
        {"DTMF system: D code none", 0x7224, Hex("00")},

        // Analog emergency.
        {"analog emergency: cycle mode 3, all switches off", 0x7140, Hex("FF")},
        {"analog emergency: cycle count 1, cycle times 10 s", 0x7141, Hex("01 0A 0A")},
        {"analog emergency: revert zone and channel, not written", 0x7144, Hex("FF FF")},
        {"analog emergency: tone time 1000 ms", 0x7146, Hex("0A")},
        {"analog emergency: encode sequence 1", 0x7147, Hex("01")},
    };
    // Appended after the fixed code table, so row order still matches write order.
    rows.insert(rows.end(), sections.begin(), sections.end());

    // Encode sequences: every entry the DTMF code 12345.
    for (std::size_t n = 1; n <= 16; ++n) {
        // Entry n starts at 0x7143 + 13n, so entry 1 begins at 0x7150 and entry 16 ends at 0x721F,
        // just before the DTMF system at 0x7220; the bytes 0x7148..0x714F after the analog
        // emergency rows are left to the 0xFF check.
        rows.push_back({"encode sequences: entry " + std::to_string(n) + " DTMF 12345",
                        0x7143 + 13 * n, Hex("05 21 43 F5 FF FF FF FF FF FF FF FF  00")});
    }

    // Display control at 0x8000 is listed after the quick text messages at 0x8032 because that is
    // the write order; byte 0x8033 between the count and message 1 is not listed, so it must stay
    // 0xFF.
    const std::vector<Row> last = {
        // Quick text messages.
        {"quick text messages: count 1", 0x8032, Hex("01")},
        {"quick text messages: message 1", 0x8034, Utf16("Hello", 32)},

        // Display control.
        {"display control: backlight 10 s, keypad lock 30 s, LED on", 0x8000, Hex("03 04 01")},
        {"display control: all twelve menu entries shown", 0x8003, Hex("FF FF")},
    };
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

// Every row whose bytes differ, one failure each, named by its section.
void ExpectRows(const CodeplugImage& image, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // Stops the test at the first row that reaches past the last written byte, before any of
        // its bytes are compared.
        ASSERT_LE(row.address + row.bytes.size(), kLastWrittenByte + 1) << row.section;
        const std::uint8_t* actual = image.data() + row.address;
        // Compares as many image bytes as the row holds, starting at its address, and reports both
        // sides in hex.
        if (!std::equal(row.bytes.begin(), row.bytes.end(), actual)) {
            ADD_FAILURE() << row.section << " at " << Address(row.address)
                          << "\n  expected: " << HexText(row.bytes.data(), row.bytes.size())
                          << "\n  actual:   " << HexText(actual, row.bytes.size());
        }
    }
}

// Every run of bytes outside the rows that is not 0xFF, one failure each.
void ExpectRestErased(const CodeplugImage& image, const std::vector<Row>& rows) {
    // One slot per image byte, pointing at the row that expects it, so overlaps can be found and
    // owned bytes skipped.
    std::vector<const Row*> owner(kImageSize, nullptr);
    for (const Row& row : rows) {
        for (std::size_t i = row.address; i < row.address + row.bytes.size(); ++i) {
            // A byte claimed by a second row ends the test, and the message names both sections.
            ASSERT_EQ(owner[i], nullptr) << row.section << " overlaps " << owner[i]->section;
            owner[i] = &row;
        }
    }
    std::size_t address = 0;
    while (address < kImageSize) {
        // Bytes that a row owns, or that are already 0xFF, are passed one at a time.
        if (owner[address] != nullptr || image[address] == kErased) {
            ++address;
            continue;
        }
        const std::size_t start = address;
        // Gathers the whole run of unowned bytes that are not 0xFF, so a stray block gives one
        // failure instead of one per byte.
        while (address < kImageSize && owner[address] == nullptr && image[address] != kErased) {
            ++address;
        }
        // Prints at most the first 16 bytes of the run and marks a longer run with "...": a
        // 40-byte run shows 16 bytes and then " ...".
        const std::size_t shown = std::min<std::size_t>(address - start, 16);
        ADD_FAILURE() << "bytes no section writes at " << Address(start) << ".."
                      << Address(address - 1)
                      << " are not 0xFF: " << HexText(image.data() + start, shown)
                      << (address - start > shown ? " ..." : "");
    }
}

constexpr std::uint8_t kAnnouncementNone = 0xFF;     // the RM350 has no announcements
constexpr std::uint8_t kAnnouncementChinese = 0x00;  // language setting "chinese"
constexpr std::uint8_t kAnnouncementOther = 0x01;    // any other language setting

class NewDocumentImageTest : public test::DocumentFixture {};

TEST_F(NewDocumentImageTest, EverySectionHoldsItsDefaults) {
    // The fixture's document is checked against the RM310 expectation with the non-Chinese
    // announcement language.
    ExpectRows(Image(), ExpectedImage({"RM310", kAnnouncementOther}));
}

// Kept apart from the test above, so a wrong default and a stray byte are reported independently.
TEST_F(NewDocumentImageTest, BytesNoSectionWritesStayErased) {
    ExpectRestErased(Image(), ExpectedImage({"RM310", kAnnouncementOther}));
}

// The RM350 works with 16 zones and has no channel announcements; its new document still holds
// one zone, and only the model name and the announcement language differ.
class NewDocumentImageRm350Test : public test::DocumentFixture {
protected:
    NewDocumentImageRm350Test() : DocumentFixture("RM350") {}
};

TEST_F(NewDocumentImageRm350Test, EverySectionHoldsItsDefaults) {
    // The rows are built once and used for both the value check and the 0xFF check.
    const auto rows = ExpectedImage({"RM350", kAnnouncementNone});
    ExpectRows(Image(), rows);
    ExpectRestErased(Image(), rows);
}

// The same document made with Chinese chosen as the language.
class NewDocumentImageChineseTest : public ::testing::Test {
protected:
    NewDocumentImageChineseTest() {
        // The settings name the model and choose Chinese, followed by the test band table, so the
        // document takes its language from this file.
        dir_.Write("setting.ini",
                   std::string("[setup]\nmodel=RM310\nlanguage=chinese\n") + test::kTestBandTable);
        // Both language files are copied next to the settings file, so whichever one the language
        // setting selects can be loaded.
        for (const char* name : {"english.lang", "chinese.lang"}) {
            std::filesystem::copy_file(std::filesystem::path(VORN_DATA_DIR) / name,
                                       dir_.Path() / name);
        }
        // The application state must be started before the document is built, because the document
        // is constructed from app_ and messages_.
        app_.Start(dir_.Path() / "setting.ini", "C");
        document_ = std::make_unique<CPcSoftwareDoc>(app_, messages_);
        // Fills the image with the new document's defaults that the rows describe.
        document_->OnNewDocument();
    }

    // Members are destroyed in reverse order of declaration, so the document goes before the app
    // state and messages it was given, and the directory goes last.
    test::TempDir dir_;
    AppState app_;
    ScriptedMessages messages_;
    std::unique_ptr<CPcSoftwareDoc> document_;
};

TEST_F(NewDocumentImageChineseTest, AnnouncesInChinese) {
    const auto rows = ExpectedImage({"RM310", kAnnouncementChinese});
    // The rows match the RM310 test except for the announcement language byte at 0x4659.
    ExpectRows(document_->Image(), rows);
    ExpectRestErased(document_->Image(), rows);
}

}  // namespace
}  // namespace vorn
