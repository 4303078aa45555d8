/*
 * Tracks how the document's modified state, path, title marker and recent list respond to the file
 * commands. Every test starts the shell in SetUp and changes the image by renaming zone 1. The
 * helpers answer the fixture's file and message prompts before triggering a menu action, because
 * each action reads its queued answer when it asks. Marked() reads the window's modified flag,
 * which shows as the [*] marker in the title.
 */
#include <fstream>

#include "ShellFixture.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/shell/CommandIds.h"

namespace vorn {
namespace {

using namespace command;

// What the document holds and how it is named and marked after the file commands.
class DocumentStateTest : public testing::ShellFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    void RenameZone(const std::string& name) {
        ZoneRecord(Image(), 1).SetName(name);
        // The change is announced for the Zones section; the test that follows shows this is what
        // turns on the modified mark.
        Session().NotifyChanged({SectionId::Zones}, nullptr);
    }
    bool Marked() const { return Frame()->isWindowModified(); }
    std::filesystem::path SaveAs(const std::string& name) {
        const auto path = Folder() / name;
        files_.Answer(path);
        // The path is queued for the file dialog before the action, which reads it when it asks
        // for a name.
        Frame()->Action(kFileSaveAs)->trigger();
        return path;
    }
};

TEST_F(DocumentStateTest, AFileThatIsNoCodeplugLeavesTheOpenDocumentAsItWas) {
    const auto mine = SaveAs("mine.dat");
    RenameZone("Mine");
    const CodeplugImage before = Image();
    const auto foreign = Folder() / "foreign.dat";
    // The file has exactly the document's size but is filled with 'x', so a check on size alone
    // would accept it; the load must reject it on content.
    std::ofstream(foreign, std::ios::binary) << std::string(CPcSoftwareDoc::kFileSize, 'x');

    messages_.Answer(MessageAnswer::No);  // the save prompt
    files_.Answer(foreign);
    Frame()->Action(kFileOpen)->trigger();

    // Two messages: the save prompt answered No, then the load warning.
    ASSERT_EQ(messages_.History().size(), 2u);
    EXPECT_EQ(messages_.History()[1].text, app_->State().Text("IDS_WARN_LOAD"));
    EXPECT_TRUE(Image() == before);
    EXPECT_EQ(Document().PathName(), mine);
    // A refused load keeps the old name, the modified marker, and the single recent entry from
    // Save As.
    EXPECT_EQ(Frame()->windowTitle(), "RM310 V1.00 - mine.dat[*]");
    EXPECT_TRUE(Document().IsModified());
    const QStringList recent = Frame()->Documents().Recent().List();
    ASSERT_EQ(recent.size(), 1);
    EXPECT_TRUE(recent[0].endsWith("mine.dat"));
}

// Modified exactly when the image differs from what was last opened, saved or created; the title
// carries the marker and only then is saving offered.
TEST_F(DocumentStateTest, ModifiedExactlyWhenTheImageDiffersFromTheLastOpenedSavedOrCreated) {
    EXPECT_FALSE(Document().IsModified()) << "start-up document";
    EXPECT_FALSE(Marked());
    const std::string original = ZoneRecord(Image(), 1).Name();
    RenameZone("Edited");
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(Marked());
    RenameZone(original);
    EXPECT_FALSE(Document().IsModified()) << "an edit and its reverse";
    EXPECT_FALSE(Marked());

    RenameZone("Saved");
    const auto path = SaveAs("saved.dat");
    EXPECT_FALSE(Document().IsModified()) << "right after a save";
    EXPECT_FALSE(Marked());

    // Ok answers File > New's warning; with the document unmodified after the save, that is the
    // only prompt in this test.
    messages_.Answer(MessageAnswer::Ok);
    Frame()->Action(kFileNew)->trigger();
    EXPECT_FALSE(Document().IsModified()) << "right after File > New";
    EXPECT_FALSE(Marked());

    files_.Answer(path);
    Frame()->Action(kFileOpen)->trigger();
    ASSERT_EQ(ZoneRecord(Image(), 1).Name(), "Saved");
    EXPECT_FALSE(Document().IsModified()) << "right after Open";
    EXPECT_FALSE(Marked());
    ASSERT_EQ(messages_.History().size(), 1u) << "only File > New asked anything";

    // close() returns true when the window may close, here without any prompt.
    EXPECT_TRUE(Frame()->close());
    EXPECT_EQ(messages_.History().size(), 1u) << "closing an unmodified document asks nothing";
}

TEST_F(DocumentStateTest, ClosingAModifiedDocumentOffersToSaveIt) {
    RenameZone("Edited");
    messages_.Answer(MessageAnswer::Cancel);
    EXPECT_FALSE(Frame()->close());
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].buttons, MessageButtons::YesNoCancel);
}

}  // namespace
}  // namespace vorn
