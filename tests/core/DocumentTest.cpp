/*
 * Tests the document that holds the radio image. It covers the block a new document writes, saving
 * and loading the file byte for byte, and how foreign, short and non-ordinary files and failed
 * saves leave the open document as it was. It also covers the prompt on File New, the
 * radio-information accessors, and how the frequency band table in setting.ini sets the band bytes
 * and limits. Most tests use DocumentFixture's document, app and scripted message box; the band
 * tests build their own AppState from a written setting.ini.
 */
#include "core/PcSoftwareDoc.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/RadioInfoText.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

// Copies n image bytes from offset at, to compare a span against an expected vector.
std::vector<std::uint8_t> Bytes(const CodeplugImage& image, std::size_t at, std::size_t n) {
    return {image.begin() + at, image.begin() + at + n};
}

// Reads a whole file in binary mode, so saved bytes compare unchanged.
std::string FileContent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using DocumentTest = test::DocumentFixture;

TEST_F(DocumentTest, NewDocumentWritesTheRadioInformationBlock) {
    const auto& image = Image();
    EXPECT_EQ(Bytes(image, 0x00, 8),
              (std::vector<std::uint8_t>{0x52, 0x4D, 0x33, 0x31, 0x30, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(image[0x08], 6);
    EXPECT_EQ(Bytes(image, 0x09, 4), (std::vector<std::uint8_t>{0x04, 0x00, 0x04, 0x70}));
    // A new document writes the programming time at 0x30, the PC software version at 0x3B and the
    // serial number at 0x5D; the accessors test below reads the same offsets.
    EXPECT_EQ(Bytes(image, 0x30, 7),
              (std::vector<std::uint8_t>{0x20, 0x13, 0x08, 0x03, 0x07, 0x07, 0x07}));
    EXPECT_EQ(Bytes(image, 0x37, 4), (std::vector<std::uint8_t>{0x55, 0xAA, 0x55, 0xAA}));
    EXPECT_EQ(Bytes(image, 0x3B, 4), (std::vector<std::uint8_t>{0, 1, 1, 2}));
    EXPECT_EQ(Bytes(image, 0x6C, 4), (std::vector<std::uint8_t>{0, 1, 0, 0}));
    const std::string serial = "012345678901234";
    EXPECT_EQ(Bytes(image, 0x5D, 15), std::vector<std::uint8_t>(serial.begin(), serial.end()));
    // Bytes the block leaves alone stay erased.
    for (std::size_t at : {0x0Du, 0x2Fu, 0x3Fu, 0x5Cu}) EXPECT_EQ(image[at], 0xFF) << at;
    // The fixed code table: first, a middle and the last entry.
    EXPECT_EQ(Bytes(image, 0x4580, 3), (std::vector<std::uint8_t>{0x77, 0x5F, 0x57}));
    EXPECT_EQ(Bytes(image, 0x4580 + 3 * 42, 3), (std::vector<std::uint8_t>{0xDD, 0xDD, 0xDF}));
    EXPECT_EQ(Bytes(image, 0x463D, 3), (std::vector<std::uint8_t>{0x77, 0xFD, 0xFD}));
    // Nothing of the new image lies beyond the written range.
    for (std::size_t at = 0x8440; at < kImageSize; ++at) ASSERT_EQ(image[at], 0xFF) << at;

    // Limits are integers in units of the fifth decimal: 40'000'000 is shown as 400.00000.
    EXPECT_EQ(Document().LowerLimit(), 40'000'000);
    EXPECT_EQ(Document().UpperLimit(), 47'000'000);
    EXPECT_EQ(Document().FormatBandLimit(0), "400.00000");
    EXPECT_EQ(Document().FormatBandLimit(1), "470.00000");
    EXPECT_FALSE(Document().DiffersFromSnapshot());
    EXPECT_FALSE(app_.StartupFlag());
}

TEST_F(DocumentTest, SaveAndLoadGiveTheSameImageByteForByte) {
    Image()[0x1234] = 0x42;
    Image()[kImageSize - 1] = 0x17;
    const auto path = dir_.Path() / "radio.dat";
    ASSERT_TRUE(Document().Save(path));
    // Checks the size and leading magic text of the saved file. The bytes written at 0x1234 and at
    // the image's last position must come back after loading.
    EXPECT_EQ(std::filesystem::file_size(path), 262'208u);
    EXPECT_EQ(FileContent(path).substr(0, 24), "RM310 Radio Program data");
    EXPECT_EQ(Document().PathName(), path);

    CPcSoftwareDoc loaded(app_, messages_);
    EXPECT_EQ(loaded.Load(path), CPcSoftwareDoc::LoadResult::Loaded);
    EXPECT_EQ(loaded.Image(), Image());
    EXPECT_EQ(loaded.FileHeader(), Document().FileHeader());
    EXPECT_EQ(loaded.LowerLimit(), 40'000'000);
    // A clean load shows no message.
    EXPECT_TRUE(messages_.History().empty());
}

TEST_F(DocumentTest, ForeignFileWarnsAndLeavesTheDocumentAsItWas) {
    const auto good = dir_.Path() / "good.dat";
    ASSERT_TRUE(Document().Save(good));
    std::string content = FileContent(good);
    content[23] = 'X';  // the 24th byte of the magic
    const auto foreign = dir_.Write("foreign.dat", content);
    Image()[0x300] = 0x12;
    const CodeplugImage before = Image();
    const auto header = Document().FileHeader();

    // A damaged magic is reported once with IDS_WARN_LOAD, and the image, header, path and title
    // stay as they were. The unsaved change at 0x300 still marks the document modified, and the
    // foreign file is not written.
    EXPECT_EQ(Document().Load(foreign), CPcSoftwareDoc::LoadResult::Foreign);
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].text, app_.Text("IDS_WARN_LOAD"));
    EXPECT_EQ(messages_.History()[0].icon, MessageIcon::Error);
    EXPECT_EQ(Document().Image(), before);
    EXPECT_EQ(Document().FileHeader(), header);
    EXPECT_EQ(Document().PathName(), good);
    EXPECT_EQ(Document().Title(), "good.dat");
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(FileContent(foreign), content);
}

// A file that cannot hold the header and a whole image is refused like a foreign file: it is
// named in a message, and the open document keeps its image, its file and its title.
TEST_F(DocumentTest, EmptyAndShortFilesAreRefusedAndTheDocumentStaysAsItWas) {
    const auto path = dir_.Path() / "full.dat";
    ASSERT_TRUE(Document().Save(path));
    const std::string whole = FileContent(path);
    Image()[0x1000] = 0x12;
    const auto before = Image();
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{24}, std::size_t{1000}, CPcSoftwareDoc::kFileSize - 1}) {
        SCOPED_TRACE(size);
        // Each round writes the cut file again under the same name and expects exactly one new
        // message.
        const auto cut = dir_.Write("cut.dat", whole.substr(0, size));
        const auto shown = messages_.History().size();
        EXPECT_EQ(Document().Load(cut), CPcSoftwareDoc::LoadResult::Short);
        ASSERT_EQ(messages_.History().size(), shown + 1);
        EXPECT_EQ(messages_.History().back().text, app_.Text("IDS_ERROR_SHORTFILE"));
        EXPECT_EQ(Image(), before);
        EXPECT_EQ(Document().PathName(), path);
        EXPECT_EQ(Document().Title(), "full.dat");
    }
    // One byte more than a whole file is fine: what follows the image is never read.
    const auto longer = dir_.Write("longer.dat", whole + "x");
    EXPECT_EQ(Document().Load(longer), CPcSoftwareDoc::LoadResult::Loaded);
}

#ifndef _WIN32  // pipes and link loops are POSIX file kinds
// Folders, pipes and link loops are refused with their cause, before anything tries to read them
// (a pipe would block the reader for ever).
TEST_F(DocumentTest, WhatIsNotAnOrdinaryFileIsRefusedWithItsCause) {
    const auto before = Image();
    std::filesystem::create_directory(dir_.Path() / "folder.dat");
    // mkfifo makes a named pipe, and the two symlinks point at each other, so resolving either
    // never ends.
    ASSERT_EQ(::mkfifo((dir_.Path() / "pipe.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop-b.dat", dir_.Path() / "loop-a.dat");
    std::filesystem::create_symlink("loop-a.dat", dir_.Path() / "loop-b.dat");
    struct Case {
        const char* name;
        FileProblem problem;
    };
    for (const Case& c :
         {Case{"folder.dat", FileProblem::Folder}, Case{"pipe.dat", FileProblem::NotRegular},
          Case{"loop-a.dat", FileProblem::LinkLoop}, Case{"none.dat", FileProblem::Missing}}) {
        // Each kind loads as Unreadable, and LoadProblem tells which one it was; a missing file
        // gives Missing.
        EXPECT_EQ(Document().Load(dir_.Path() / c.name), CPcSoftwareDoc::LoadResult::Unreadable)
            << c.name;
        EXPECT_EQ(Document().LoadProblem(), c.problem) << c.name;
        EXPECT_EQ(Image(), before);
    }
    EXPECT_STREQ(FileProblemKey(FileProblem::Folder), "IDS_ERROR_NOTAFILE");
    EXPECT_STREQ(FileProblemKey(FileProblem::LinkLoop), "IDS_ERROR_LINKLOOP");
}
#endif

TEST_F(DocumentTest, MissingFileIsUnreadableAndChangesNothing) {
    const auto before = Image();
    EXPECT_EQ(Document().Load(dir_.Path() / "none.dat"), CPcSoftwareDoc::LoadResult::Unreadable);
    EXPECT_EQ(Image(), before);
}

TEST_F(DocumentTest, FailedSaveLeavesTheOldFileWholeAndReportsFailure) {
    const auto path = dir_.Path() / "radio.dat";
    ASSERT_TRUE(Document().Save(path));
    const auto saved = FileContent(path);
    // A folder where the file's temporary copy would go makes the write fail.
    Image()[0x100] = 0x00;
    // First the parent folder does not exist, then a folder stands at the target path; neither
    // save may touch the file saved before.
    EXPECT_FALSE(Document().Save(dir_.Path() / "missing-folder" / "radio.dat"));
    std::filesystem::create_directory(dir_.Path() / "taken.dat");
    EXPECT_FALSE(Document().Save(dir_.Path() / "taken.dat"));
    EXPECT_EQ(FileContent(path), saved);
    EXPECT_EQ(Document().PathName(), path);
    // No entry with .tmp in its name is left in the folder after the failed saves.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(DocumentTest, FileNewAsksAndCancelKeepsTheImage) {
    Image()[0x1000] = 0x00;
    // The first prompt is answered with Cancel, so File New returns false and the change at 0x1000
    // stays.
    messages_.Answer(MessageAnswer::Cancel);
    EXPECT_FALSE(Document().OnNewDocument());
    EXPECT_EQ(Image()[0x1000], 0x00);
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].caption, app_.Text("IDS_WARN"));
    EXPECT_EQ(messages_.History()[0].buttons, MessageButtons::OkCancel);

    // After the new document, byte 0x1000 reads erased again and the title is default1.
    EXPECT_TRUE(Document().OnNewDocument());
    EXPECT_EQ(Image()[0x1000], 0xFF);
    EXPECT_EQ(Document().Title(), "default1");
}

TEST_F(DocumentTest, RadioInformationAccessors) {
    auto& doc = Document();
    // Model names keep at most eight characters, and shorter ones are padded with 0xFF.
    doc.SetModelName("RM430LONGER");
    EXPECT_EQ(doc.ModelName(), "RM430LON");
    doc.SetModelName("AB");
    EXPECT_EQ(Bytes(Image(), 0, 8),
              (std::vector<std::uint8_t>{'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    doc.SetModelName("");
    EXPECT_EQ(doc.ModelName(), "");

    doc.SetPcSoftwareVersion("V01.12");  // starts with a letter: nothing stored
    EXPECT_EQ(doc.PcSoftwareVersion(), "0112");
    // Only the leading digits 9 and 8 are stored; the last two bytes keep 1 and 2 from before.
    doc.SetPcSoftwareVersion("98x7");
    EXPECT_EQ(Bytes(Image(), 0x3B, 4), (std::vector<std::uint8_t>{9, 8, 1, 2}));

    // DigitsOf strips the separators, leaving fourteen digits stored two to a byte: 2014-01-02
    // 03:04:05 becomes 20 14 01 02 03 04 05.
    doc.SetProgrammingTime(DigitsOf("2014-01-02 03:04:05"));
    EXPECT_EQ(Bytes(Image(), 0x30, 7),
              (std::vector<std::uint8_t>{0x20, 0x14, 0x01, 0x02, 0x03, 0x04, 0x05}));
    doc.SetProgrammingTime("2014");  // too short: the stored time stays
    EXPECT_EQ(doc.ProgrammingTime(), "20140102030405");

    doc.SetSerialNumber("ABC");
    EXPECT_EQ(doc.SerialNumber(), "ABC");
    // An empty serial erases all fifteen bytes and reads back empty.
    doc.SetSerialNumber("");
    EXPECT_EQ(Bytes(Image(), 0x5D, 15), std::vector<std::uint8_t>(15, 0xFF));
    EXPECT_EQ(doc.SerialNumber(), "");
}

TEST(RadioInfoTextTest, ShownForms) {
    // Empty input keeps the separators, so the time shows -- :: and the version shows V.
    EXPECT_EQ(FormatProgrammingTime("20130803070707"), "2013-08-03 07:07:07");
    EXPECT_EQ(FormatProgrammingTime(""), "-- ::");
    EXPECT_EQ(FormatVersion("0112"), "V01.12");
    EXPECT_EQ(FormatVersion(""), "V.");
    EXPECT_EQ(DigitsOf("2013-08-03 07:07:07"), "20130803070707");
}

// One setting.ini band table, the five bytes 0x08 to 0x0C a new document should hold, and the
// expected lower and upper limits.
struct BandCase {
    const char* name;
    std::string table;
    std::vector<std::uint8_t> bandBytes;  // image 0x08..0x0C after a new document
    int lower;
    int upper;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.name;
}

class BandTableTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTableTest, NewDocumentBandAndLimits) {
    const auto& c = GetParam();
    test::TempDir dir;
    AppState app;
    // Each case starts from a model line plus the case's table, written in a fresh folder.
    ASSERT_TRUE(app.Start(dir.Write("setting.ini", "[setup]\nmodel=RM310\n" + c.table), "C"));
    ScriptedMessages messages;
    CPcSoftwareDoc doc(app, messages);
    doc.OnNewDocument();
    EXPECT_EQ(Bytes(doc.Image(), 0x08, 5), c.bandBytes);
    EXPECT_EQ(doc.LowerLimit(), c.lower);
    EXPECT_EQ(doc.UpperLimit(), c.upper);
}

// Band bytes a new document leaves erased when it writes no band.
const std::vector<std::uint8_t> kUntouched(5, 0xFF);

// Band 6 is written only when data0 to data6 all have values; a missing data6, or a missing or
// empty entry before it, leaves the bytes erased, and the limits come from data0, where 01360174
// gives 13'600'000 and 17'400'000. With band 6 written, byte 0x08 holds 6 and bytes 0x09 to 0x0C
// hold its eight hex digits in pairs. The non-decimal abCD gives an upper limit of 0, and with no
// table the limits are 10'000'000 and 90'000'000.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandTableTest,
    ::testing::Values(
        BandCase{"NoTable", "", kUntouched, 10'000'000, 90'000'000},
        BandCase{"OnlyBandsZeroToFive",
                 "[FreqRange]\ndata0=01360174\ndata1=01440148\ndata2=a\ndata3=b\ndata4=c\n"
                 "data5=d\n",
                 kUntouched, 13'600'000, 17'400'000},
        BandCase{"GapBeforeSix",
                 "[FreqRange]\ndata0=01360174\ndata1=01440148\ndata2=0\ndata3=0\ndata4=0\n"
                 "data6=04000470\n",
                 kUntouched, 13'600'000, 17'400'000},
        BandCase{"EmptyValueIsAGap",
                 "[FreqRange]\ndata0=01360174\ndata1=\ndata2=0\ndata3=0\ndata4=0\ndata5=0\n"
                 "data6=04000470\n",
                 kUntouched, 13'600'000, 17'400'000},
        BandCase{"LowerCaseHexBandCode",
                 "[FreqRange]\ndata0=0\ndata1=0\ndata2=0\ndata3=0\ndata4=0\ndata5=0\n"
                 "data6=0400abCD\n",
                 {6, 0x04, 0x00, 0xAB, 0xCD},
                 40'000'000,
                 0}),
    [](const auto& info) { return info.param.name; });

TEST(BandTableTest, FindBandTakesTheLastMatchingEntry) {
    test::TempDir dir;
    AppState app;
    ASSERT_TRUE(app.Start(dir.Write("setting.ini",
                                    "[FreqRange]\ndata0=01360174\ndata1=04000470\n"
                                    "data2=01360174\n"),
                          "C"));
    ScriptedMessages messages;
    CPcSoftwareDoc doc(app, messages);
    auto& image = doc.Image();
    // Bytes 0x09 to 0x0C hold the band code, and 04 00 04 70 matches data1 only.
    image[0x09] = 0x04, image[0x0A] = 0x00, image[0x0B] = 0x04, image[0x0C] = 0x70;
    EXPECT_EQ(doc.FindBand(), 1);
    doc.UpdateLimits();
    EXPECT_EQ(doc.LowerLimit(), 40'000'000);
    EXPECT_EQ(doc.UpperLimit(), 47'000'000);
    // 01 36 01 74 matches both data0 and data2, and the later entry, 2, is returned.
    image[0x09] = 0x01, image[0x0A] = 0x36, image[0x0B] = 0x01, image[0x0C] = 0x74;
    EXPECT_EQ(doc.FindBand(), 2);
    // A code that matches no entry gives 0.
    image[0x09] = 0x99;
    EXPECT_EQ(doc.FindBand(), 0);
}

TEST(BandTableTest, EmptyModelSettingLeavesTheNameErased) {
    test::TempDir dir;
    AppState app;
    // A setup section without a model line writes nothing to the name bytes.
    ASSERT_TRUE(app.Start(dir.Write("setting.ini", "[setup]\n"), "C"));
    ScriptedMessages messages;
    CPcSoftwareDoc doc(app, messages);
    doc.OnNewDocument();
    EXPECT_EQ(Bytes(doc.Image(), 0, 8), std::vector<std::uint8_t>(8, 0xFF));
    EXPECT_EQ(doc.ModelName(), "");
}

}  // namespace
}  // namespace vorn
