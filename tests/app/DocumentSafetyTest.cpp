// What the program refuses so that nothing the user has is lost or sent to a radio damaged.
#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <fstream>

#include "ShellFixture.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/shell/CommandIds.h"

namespace vorn {
namespace {

using namespace command;

class DocumentSafetyTest : public testing::ShellFixture {
protected:
    // Opens the file through File > Open, answering No to the save prompt.
    void Open(const std::filesystem::path& path) {
        messages_.Answer(MessageAnswer::No);
        files_.Answer(path);
        Frame()->Action(kFileOpen)->trigger();
    }
};

TEST_F(DocumentSafetyTest, EmptyAndShortFilesAreRefusedAndNeverEnterTheRecentList) {
    ASSERT_TRUE(Start());
    const auto whole = Folder() / "whole.dat";
    ASSERT_TRUE(Document().Save(whole));
    std::ofstream(Folder() / "empty.dat", std::ios::binary);
    std::ofstream(Folder() / "short.dat", std::ios::binary)
        << "RM310 Radio Program data" << std::string(1000, '\xFF');
    ZoneRecord(Image(), 1).SetName("Mine");
    const auto title = Frame()->windowTitle();

    for (const char* name : {"empty.dat", "short.dat"}) {
        SCOPED_TRACE(name);
        const auto shown = messages_.History().size();
        Open(Folder() / name);
        ASSERT_GT(messages_.History().size(), shown);
        EXPECT_EQ(messages_.History().back().text, app_->State().Text("IDS_ERROR_SHORTFILE"));
        EXPECT_EQ(messages_.History().back().icon, MessageIcon::Error);
        EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "Mine");
        EXPECT_EQ(Document().PathName(), whole);
        EXPECT_EQ(Frame()->windowTitle(), title);
        EXPECT_TRUE(Frame()->Documents().Recent().List().filter(name).isEmpty());
    }
}

TEST_F(DocumentSafetyTest, FoldersAndPipesAreRefusedWithTheirCause) {
    ASSERT_TRUE(Start());
    std::filesystem::create_directory(Folder() / "folder.dat");
    ASSERT_EQ(::mkfifo((Folder() / "pipe.dat").c_str(), 0600), 0);
    ZoneRecord(Image(), 1).SetName("Mine");
    for (const char* name : {"folder.dat", "pipe.dat"}) {
        SCOPED_TRACE(name);
        Open(Folder() / name);
        const auto& shown = messages_.History().back();
        EXPECT_EQ(shown.icon, MessageIcon::Error);
        EXPECT_NE(shown.text.find("is not an ordinary file"), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find(name), std::string::npos) << shown.text;
        EXPECT_EQ(ZoneRecord(Image(), 1).Name(), "Mine");
    }
}

TEST_F(DocumentSafetyTest, APipeNamedOnTheCommandLineDoesNotBlockTheStart) {
    WriteSettings("language=english\nmodel=RM310\n");
    ASSERT_EQ(::mkfifo((Folder() / "pipe.dat").c_str(), 0600), 0);
    EXPECT_FALSE(Launch(Folder() / "pipe.dat"));
    ASSERT_FALSE(messages_.History().empty());
    EXPECT_NE(messages_.History().back().text.find("pipe.dat"), std::string::npos);
}

// An image that a failed read left half the radio's and half the old document's is never
// written: the Write command says why and opens no transfer.
TEST_F(DocumentSafetyTest, WriteRefusesAnImageThatDidNotComeWhole) {
    ASSERT_TRUE(Start());
    Document().SetImageWhole(false);
    bool dialogOpened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogOpened = true;
            dialog->close();
        }
    });
    guard.start(50);
    Frame()->Action(kProgramWrite)->trigger();
    guard.stop();
    EXPECT_FALSE(dialogOpened);
    ASSERT_FALSE(messages_.History().empty());
    EXPECT_EQ(messages_.History().back().text, app_->State().Text("IDS_ERROR_PARTIALIMAGE"));

    // A whole document (here: one opened from a whole file) may be written again.
    ASSERT_TRUE(Document().Save(Folder() / "whole.dat"));
    Open(Folder() / "whole.dat");
    EXPECT_TRUE(Document().ImageIsWhole());
}

}  // namespace
}  // namespace vorn
