// Checks the data files shipped beside the program: the two language files and setting.ini.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/IniFile.h"
#include "core/LanguageTable.h"

namespace vorn {
namespace {

// VORN_DATA_DIR must be defined as a path string when this file is compiled; every test reads the
// shipped files from that folder.
const std::filesystem::path kDataDir = VORN_DATA_DIR;
const std::vector<std::string> kLanguageFiles = {"english.lang", "chinese.lang"};

// Binary mode keeps CR bytes and reads every byte unchanged. A missing file gives an empty string,
// which the first test asserts against.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Number of UTF-16 code units of a UTF-8 text, or nothing when the text is not valid UTF-8.
std::optional<std::size_t> Utf16Length(const std::string& text) {
    // Validates the text while counting. Each lead byte fixes the sequence length, each
    // continuation byte adds six bits, and the decoded code point is checked before it is counted.
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The top bits of the lead byte give the length: 0xxxxxxx is one byte, 110xxxxx two,
        // 1110xxxx three and 11110xxx four. Anything else, including a stray continuation byte, is
        // invalid.
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is invalid.
        if (pos + length > text.size()) return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[pos + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, this table rejects overlong forms: C0 80 decodes to 0, which is below
        // the 0x80 that a two-byte sequence must reach.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Surrogate values and code points past 0x10FFFF have no UTF-16 form of their own.
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        // Code points from 0x10000 up need a surrogate pair, so a four-byte character counts as 2
        // units and a three-byte one as 1.
        units += code >= 0x10000 ? 2 : 1;
        pos += length;
    }
    return units;
}

std::string Trim(const std::string& text) {
    // CR is trimmed as well, so lines of CRLF files split by getline on LF compare like LF lines.
    // Text made only of blanks gives an empty string.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string text) {
    // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The file as written: sections in order, each with its key lines in order.
struct IniContent {
    // Section names in file order, with repeats included.
    std::vector<std::string> sections;
    // Keys with trimmed values for each exact section name, in file order, with repeated keys
    // kept.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> entries;
    std::vector<std::string> duplicates;  // "section/key" or "[section]" met twice
};

// Reads the raw file on its own, independent of IniFile. Comment lines count only when ';' is the
// first non-blank character, lines without '=' are ignored, and keys before the first section go
// under the empty section name.
IniContent ParseIni(const std::string& text) {
    IniContent content;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    std::set<std::string> seenKeys;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // The name runs to the first ']'; when there is none, find gives npos and the rest of
            // the line is taken.
            section = Trim(line.substr(1, line.find(']') - 1));
            // Checked before the insertion below, which would otherwise make every section look
            // repeated. This check is case-sensitive.
            if (content.entries.count(section) != 0)
                content.duplicates.push_back("[" + section + "]");
            content.sections.push_back(section);
            // Creates the section's entry so that a section with no keys still appears.
            content.entries[section];
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, equals));
        // Repeats are found case-insensitively over section and key together, so Model and model
        // in one section count as a duplicate.
        if (!seenKeys.insert(Lower(section + "/" + key)).second) {
            content.duplicates.push_back(section + "/" + key);
        }
        content.entries[section].emplace_back(key, Trim(line.substr(equals + 1)));
    }
    return content;
}

IniContent ParseFile(const std::string& name) {
    return ParseIni(ReadBytes(kDataDir / name));
}

// Key names of one section, compared by exact spelling; an absent section gives an empty set.
std::set<std::string> KeysOf(const IniContent& content, const std::string& section) {
    std::set<std::string> keys;
    const auto found = content.entries.find(section);
    if (found == content.entries.end()) return keys;
    for (const auto& [key, value] : found->second) keys.insert(key);
    return keys;
}

TEST(LanguageFiles, AreValidUtf8WithoutDuplicates) {
    for (const auto& name : kLanguageFiles) {
        const std::string bytes = ReadBytes(kDataDir / name);
        // An empty read means a missing or empty file, and asserting stops the other checks from
        // running on nothing.
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(Utf16Length(bytes).has_value()) << name << " is not valid UTF-8";
        // Comparing with an empty vector prints the duplicates that were found when the check
        // fails.
        EXPECT_EQ(ParseIni(bytes).duplicates, std::vector<std::string>{}) << name;
    }
}

TEST(LanguageFiles, HoldTheSameKeysInEverySection) {
    const IniContent english = ParseFile("english.lang");
    const IniContent chinese = ParseFile("chinese.lang");
    // Sections found only in the Chinese file are caught here, because the loop below walks only
    // the English sections.
    EXPECT_EQ(std::set<std::string>(english.sections.begin(), english.sections.end()),
              std::set<std::string>(chinese.sections.begin(), chinese.sections.end()));
    for (const auto& section : english.sections) {
        // Key sets are compared by exact spelling, so a key written with different case counts as
        // missing.
        EXPECT_EQ(KeysOf(english, section), KeysOf(chinese, section)) << "section " << section;
    }
}

TEST(LanguageFiles, HaveNoEmptyValues) {
    for (const auto& name : kLanguageFiles) {
        for (const auto& [section, lines] : ParseFile(name).entries) {
            for (const auto& [key, value] : lines) {
                EXPECT_FALSE(value.empty()) << name << " " << section << "/" << key;
            }
        }
    }
}

// Inclusive bounds on the number of entries that a list section must yield.
struct ListSize {
    const char* section;
    std::size_t least;
    std::size_t most;
};

// The position of a list item is the value stored in the radio, so these counts are fixed by the
// fields the lists serve.
const ListSize kListSizes[] = {
    {"AlertTone", 3, 3},
    {"VoiceVolumeFixed", 2, 2},
    {"AnnounceLanguage", 3, 3},
    {"AlertToneEnable", 2, 2},
    {"ChannelMode", 4, 4},
    {"Power", 3, 3},
    {"AnalogBclMode", 3, 3},
    {"PoliteMode", 4, 4},
    {"TailReversal", 2, 2},
    {"ChannelType", 2, 2},
    {"BandWidth", 4, 4},  // entries 2 (analog) and 3 (the other modes) are shown
    {"GridContacts", 4, 4},
    {"ContactsType", 3, 3},
    {"EmergencyType", 4, 4},
    {"EmergencyMode", 4, 4},
    {"EmergencyCycle", 4, 4},
    {"EncodeSequence", 3, 3},
    {"GridEncrypt", 3, 3},
    {"KeyData", 28, 28},  // function codes 0..27
    {"BatterySave", 4, 4},
    {"GridQuickText", 2, 2},
    {"PriorityChannelType", 1, 4},  // a two-bit field
    {"RevertChannel", 7, 7},        // stored values 0..6
    {"5ToneSystem", 1, 256},
    {"5ToneGroupRepeat", 15, 256},  // the repeat tone defaults to entry 14
};

TEST(LanguageFiles, ChoiceListsHoldTheirFixedNumberOfEntries) {
    for (const auto& name : kLanguageFiles) {
        const LanguageTable table(kDataDir / name);
        for (const auto& list : kListSizes) {
            // Counts entries as LanguageTable::List returns them, rather than lines in the file.
            const std::size_t count = table.List(list.section).size();
            EXPECT_GE(count, list.least) << name << " [" << list.section << "]";
            EXPECT_LE(count, list.most) << name << " [" << list.section << "]";
        }
    }
}

TEST(LanguageFiles, ChoiceListEntriesFitTheirBuffer) {
    for (const auto& name : kLanguageFiles) {
        const IniContent content = ParseFile(name);
        // Every key line of each list section is measured in UTF-16 code units, so a character
        // from 0x10000 up counts twice.
        for (const auto& list : kListSizes) {
            const auto found = content.entries.find(list.section);
            // Asserting ends the test at the first absent list section.
            ASSERT_NE(found, content.entries.end()) << name << " [" << list.section << "]";
            for (const auto& [key, value] : found->second) {
                const auto units = Utf16Length(value);
                // A value that is not valid UTF-8 fails outright instead of being measured.
                ASSERT_TRUE(units.has_value()) << name << " " << list.section << "/" << key;
                EXPECT_LE(*units, 31u) << name << " " << list.section << "/" << key;
            }
        }
    }
}

TEST(LanguageFiles, HoldEveryMessageTheProgramAsksFor) {
    const char* const keys[] = {"IDS_5TONESEQUENCE",
                                "IDS_ABOUTMODEL",
                                "IDS_ABOUTRADIO",
                                "IDS_AboutName",
                                "IDS_AboutVersion",
                                "IDS_ALWAYSOFF",
                                "IDS_ALWAYSON",
                                "IDS_ALWAYSUNLOCK",
                                "IDS_SENCODE",
                                "IDS_CONTINUEEMERGENCY",
                                "IDS_COPYRIGHT",
                                "IDS_MODELNAME",
                                "IDS_DCODE",
                                "IDS_DECODE",
                                "IDS_DTMFSEQUENCE",
                                "IDS_ENCODE",
                                "IDS_ERROR",
                                "IDS_ERROR_PORTCONN",
                                "IDS_EXIST_CALLID",
                                "IDS_EXIST_STARTID",
                                "IDS_EXIST_NAME",
                                "IDS_NONE",
                                "IDS_OFF",
                                "IDS_PROMPT",
                                "IDS_PROMPT_CHANNELMEMBER",
                                "IDS_PROMPT_GROUPLISTMEMBER",
                                "IDS_PROMPT_READ",
                                "IDS_PROMPT_READFAIL",
                                "IDS_PROMPT_READSUCC",
                                "IDS_PROMPT_WRITE",
                                "IDS_PROMPT_WRITEFAIL",
                                "IDS_PROMPT_WRITESUCC",
                                "IDS_READDATA",
                                "IDS_WRITEDATA",
                                "IDS_SEARCHCOMPORT",
                                "IDS_WARN_OVERWRITE",
                                "IDS_WARN",
                                "IDS_WARN_CLEAR",
                                "IDS_WARN_LOAD"};
    for (const auto& name : kLanguageFiles) {
        const LanguageTable table(kDataDir / name);
        // Message must return non-empty text for every key in both files.
        for (const char* key : keys) EXPECT_FALSE(table.Message(key).empty()) << name << " " << key;
    }
}

TEST(LanguageFiles, ToolbarTipsFitTheTooltip) {
    // New, Open, Save, Read, Write, Help, Exit.
    const int commands[] = {57600, 57601, 57603, 32783, 32784, 32787, 57665};
    for (const auto& name : kLanguageFiles) {
        const LanguageTable table(kDataDir / name);
        for (int command : commands) {
            // Each tip is stored under IDS_TIP_ followed by the command number.
            const std::string tip = table.Message("IDS_TIP_" + std::to_string(command));
            EXPECT_FALSE(tip.empty()) << name << " tip " << command;
            // value_or(99) makes text that is not valid UTF-8 fail the limit too.
            EXPECT_LE(Utf16Length(tip).value_or(99), 19u) << name << " tip " << command;
        }
    }
}

TEST(LanguageFiles, VersionMessageEndsInTheVersionShownInTheTitle) {
    // The main window title takes the last five characters of this message.
    for (const auto& name : kLanguageFiles) {
        const std::string version = LanguageTable(kDataDir / name).Message("IDS_AboutVersion");
        ASSERT_GE(version.size(), 5u) << name;
        // The check works on bytes, so a tail holding a multibyte character fails, while a message
        // ending in V1.05 passes.
        const std::string tail = version.substr(version.size() - 5);
        EXPECT_TRUE(tail[0] == 'V' && std::isdigit(static_cast<unsigned char>(tail[1])) &&
                    tail[2] == '.' && std::isdigit(static_cast<unsigned char>(tail[3])) &&
                    std::isdigit(static_cast<unsigned char>(tail[4])))
            << name << ": " << version;
    }
}

TEST(LanguageFiles, HoldEveryMenuTextAndNavigatorNode) {
    const char* const menuKeys[] = {"FILE",
                                    "EDIT",
                                    "PROGRAM",
                                    "SETTING",
                                    "VIEW",
                                    "WINDOW",
                                    "HELP",
                                    "FILE_NEW",
                                    "FILE_OPEN",
                                    "FILE_SAVE",
                                    "FILE_SAVE_AS",
                                    "FILE_PRINT",
                                    "FILE_PRINT_PREVIEW",
                                    "APP_EXIT",
                                    "EDIT_BASICINFO",
                                    "EDIT_RADIOINFO",
                                    "EDIT_KEYSETTING",
                                    "EDIT_ALERTTONE",
                                    "EDIT_OPTIONFEATURE",
                                    "EDIT_CHANNEL",
                                    "EDIT_SCAN",
                                    "EDIT_EMERGENCY",
                                    "EDIT_ANALOGEMERGENCY",
                                    "EDIT_DTMFSYSTEM",
                                    "EDIT_5TONESYSTEM",
                                    "EDIT_ENCODESEQUENCY",
                                    "EDIT_QUICKTEXT",
                                    "EDIT_DISPLAYCONTROL",
                                    "EDIT_DIGITALSETTING",
                                    "EDIT_BASICSETTING",
                                    "EDIT_CONTACT",
                                    "EDIT_RXGROUP",
                                    "EDIT_ENCRYPT",
                                    "PROGRAM_READDATA",
                                    "PROGRAM_WRITEDATA",
                                    "PROGRAM_TESTMODE",
                                    "SETTING_CHINESE",
                                    "SETTING_ENGLISH",
                                    "SETTING_PORT",
                                    "VIEW_TREEBAR",
                                    "VIEW_TOOLBAR",
                                    "VIEW_STATUS_BAR",
                                    "WINDOW_CASCADE",
                                    "WINDOW_TILE_HORZ",
                                    "WINDOW_ARRANGE",
                                    "HELP_HELP",
                                    "APP_ABOUT",
                                    "MENU_ADD",
                                    "MENU_COPY",
                                    "MENU_PASTE",
                                    "MENU_DELETE"};
    for (const auto& name : kLanguageFiles) {
        const LanguageTable table(kDataDir / name);
        for (const char* key : menuKeys) {
            // Menu texts are looked up with Section in the MENU section.
            EXPECT_FALSE(table.Section("MENU", key).empty()) << name << " MENU/" << key;
        }
        // Nodes 0..19 are read in order up to the first missing key: a gap would hide the rest.
        EXPECT_GE(table.List("TreeMainMenu").size(), 20u) << name;
    }
}

TEST(SettingFile, ShipsTheSetupOfAnInstallation) {
    const IniFile settings(kDataDir / "setting.ini");
    ASSERT_TRUE(settings.Exists());
    EXPECT_EQ(settings.ReadText("setup", "model", "", 261), "RM310");
    // The default differs from the expected empty text, so the key must be present with an empty
    // value.
    EXPECT_EQ(settings.ReadText("setup", "language", "<missing>", 261), "");
    // Defaults of -1 make an absent key fail instead of matching.
    EXPECT_EQ(settings.ReadInt("setup", "basic", -1), 1);
    EXPECT_EQ(settings.ReadInt("setup", "com", -1), 1);
    // The test-mode menu entry is for the factory only.
    EXPECT_EQ(KeysOf(ParseFile("setting.ini"), "setup").count("testmode"), 0u);
}

TEST(SettingFile, BandTableHoldsBandSixAndDistinctWellFormedBands) {
    const IniFile settings(kDataDir / "setting.ini");
    std::set<std::string> codes;
    int bands = 0;
    // Bands are read as data0, data1 and so on up to data15, stopping at the first absent or empty
    // entry.
    for (; bands < 16; ++bands) {
        const std::string data =
            settings.ReadText("FreqRange", "data" + std::to_string(bands), "", 32);
        if (data.empty()) break;
        ASSERT_GE(data.size(), 8u) << "data" << bands;
        const std::string code = data.substr(0, 8);
        for (char c : code) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << "data" << bands;
        }
        // The first four digits must be below the last four: 01360174 gives 136, which is below
        // 174.
        EXPECT_LT(std::stoi(code.substr(0, 4)), std::stoi(code.substr(4, 4))) << "data" << bands;
        // The band of an image is found by its code; the last equal entry would win.
        EXPECT_TRUE(codes.insert(code).second) << "data" << bands << " repeats a band code";
        // Each band needs its matching freqN name.
        EXPECT_FALSE(settings.ReadText("FreqRange", "freq" + std::to_string(bands), "", 30).empty())
            << "freq" << bands;
    }
    // A new document uses band 6.
    EXPECT_GE(bands, 7);
    // The name one past the last band must be absent.
    EXPECT_TRUE(settings.ReadText("FreqRange", "freq" + std::to_string(bands), "", 30).empty())
        << "a band name without its band definition";
}

}  // namespace
}  // namespace vorn
