/*
 * Checks ApplyDialogTexts, which takes a form, a LanguageTable read from a [Resource] section and
 * the form's own id. The entry for that id becomes the window title and is also returned. Each
 * child given an id by SetControlId gets its entry as label text, button text or group title.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <fstream>

#include "widgets/DialogTexts.h"

namespace vorn {
namespace {

class DialogTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        path_ = std::filesystem::path(folder_.filePath("test.lang").toStdString());
    }
    // Each call overwrites test.lang in the temporary folder and reads it back as a new table.
    LanguageTable Write(const std::string& text) {
        std::ofstream(path_) << text;
        return LanguageTable(path_);
    }

    QTemporaryDir folder_;
    std::filesystem::path path_;
};

TEST_F(DialogTextsTest, LabelsComeFromTheirIdsAndMissingOnesKeepTheirText) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* label = new QLabel("own label");
    auto* kept = new QLabel("kept");
    auto* button = new QPushButton("own button");
    auto* group = new QGroupBox("own group");
    SetControlId(label, 1000);
    SetControlId(kept, 1001);
    SetControlId(button, 1002);
    SetControlId(group, 1003);
    for (QWidget* w : std::initializer_list<QWidget*>{label, kept, button, group})
        layout->addWidget(w);

    const auto texts =
        Write("[Resource]\n101=Form\n1000=Band\\nwide\n1001=\n1002=Go\n1003=Frame\n");
    EXPECT_EQ(ApplyDialogTexts(&form, texts, 101), "Form");
    EXPECT_EQ(form.windowTitle(), "Form");
    EXPECT_EQ(label->text(), "Band\\nwide") << "no escapes in dialog texts";
    EXPECT_EQ(kept->text(), "kept");
    EXPECT_EQ(button->text(), "Go");
    EXPECT_EQ(group->title(), "Frame");
}

TEST_F(DialogTextsTest, AMissingDialogEntryClearsTheCaption) {
    QWidget form;
    form.setWindowTitle("old caption");
    // The file has no entry for 101, so the caption becomes empty instead of keeping its old text.
    ApplyDialogTexts(&form, Write("[Resource]\n1000=Band\n"), 101);
    EXPECT_EQ(form.windowTitle(), "");
}

}  // namespace
}  // namespace vorn
