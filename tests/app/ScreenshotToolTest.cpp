/*
 * Runs the separately built screenshot tool as a child process and checks its exit codes, its
 * error text and the image it writes. RunScreenshot waits up to a minute and turns a timeout or a
 * crash into -1, so only a normal exit yields the tool's own code.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

namespace vorn {
namespace {

// Runs vorn-screenshot with the arguments; returns its exit code.
int RunScreenshot(const QStringList& arguments, QString* errors = nullptr) {
    QProcess tool;
    tool.start(QString(VORN_BIN_DIR) + "/vorn-screenshot", arguments);
    if (!tool.waitForFinished(60'000)) return -1;
    if (errors) *errors = QString::fromUtf8(tool.readAllStandardError());
    // A crash reports NormalExit as false, so its exit code is not used.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(ScreenshotTool, RendersARegisteredViewInEitherLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* language : {"english", "chinese"}) {
        const QString out = folder.filePath(QString("radio-info-%1.png").arg(language));
        ASSERT_EQ(RunScreenshot({"--view", "radio-info", "--lang", language, out}), 0) << language;
        const QImage image(out);
        // Only the image size is checked, not its contents.
        EXPECT_GT(image.width(), 300) << language;
        EXPECT_GT(image.height(), 200) << language;
    }
}

TEST(ScreenshotTool, RefusesUnknownViewsAndUnreadableFiles) {
    QTemporaryDir folder;
    const QString out = folder.filePath("out.png");
    QString errors;
    EXPECT_EQ(RunScreenshot({"--view", "nothing", out}, &errors), 2);
    EXPECT_TRUE(errors.contains("no view is named nothing"));
    // Exit code 2 marks a bad argument, such as an unknown view or an unsupported language.
    EXPECT_EQ(RunScreenshot({"--lang", "french", out}), 2);

    const QString garbage = folder.filePath("garbage.dat");
    std::ofstream(garbage.toStdString()) << "not a codeplug";
    // A file that is not a codeplug must fail before any output file is written.
    EXPECT_NE(RunScreenshot({"--view", "radio-info", garbage, out}, &errors), 0);
    EXPECT_TRUE(errors.contains("cannot open")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace vorn
