/*
 * Drives the transfer dialog through whole reads and writes and checks its title, status line,
 * buttons, result and the message boxes it raises. The other end is the radio simulator on a
 * pseudo-terminal or a scripted port. Each test maps a port, builds the dialog with quick timing
 * and presses Start. It then pumps the Qt event loop until the dialog closes or Start is enabled
 * again. Message boxes go to the fixture's scripted messages: queued answers stand for the user's
 * choice, and the history is compared with the expected texts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>

#include <chrono>
#include <functional>

#include "core/TextFill.h"
#include "link/PortNames.h"
#include "link/PortProblemMessage.h"
#include "link/dialog/TransferDialog.h"
#include "tests/link/LinkFixture.h"
#include "tests/link/ScriptedPort.h"

namespace vorn {
namespace {

using test::RadioSimProcess;

// Lets the dialog's timer run until the condition holds.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::seconds limit = std::chrono::seconds(60)) {
    // Events must be processed because the dialog learns of the session's progress through its
    // timer. Each turn handles events for up to 10 ms and then sleeps 2 ms. The limit, 60 s by
    // default, turns a hang into a failed wait instead of a stuck test.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

class TransferDialogTest : public test::LinkFixture {
protected:
    std::unique_ptr<TransferDialog> Dialog(int direction) {
        auto dialog = std::make_unique<TransferDialog>(*document_, app_, messages_, direction);
        // Every dialog gets the fixture's Quick() timing instead of its own.
        dialog->SetTiming(Quick());
        return dialog;
    }

    // Opens the dialog, presses Start and waits until it closes.
    int RunUntilClosed(TransferDialog& dialog) {
        // open() shows the dialog without a nested event loop, so the test keeps control and
        // WaitUntil does the pumping. The result is read only after the dialog has hidden itself.
        dialog.open();
        dialog.StartButton()->click();
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
        return dialog.result();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Only the texts are kept, so tests can compare whole sequences of message boxes in order.
        for (const auto& shown : messages_.History()) texts.push_back(shown.text);
        return texts;
    }
};

TEST_F(TransferDialogTest, OpensIdleSayingWhatStartWillDo) {
    MapPort(1, "/dev/radio-cable");
    document_->SetModelName("RM350");
    auto dialog = Dialog(kDirectionRead);
    // Both dialogs are checked before Start. The status line names the direction, the document's
    // model and port 1 with its mapped device, and the progress bar is at 0.
    EXPECT_EQ(dialog->windowTitle().toStdString(), app_.Text("IDS_READDATA"));
    EXPECT_EQ(dialog->StatusLine(),
              "Press Start to read the data from the radio (model RM350), looked for first on "
              "port 1 (/dev/radio-cable).");
    EXPECT_EQ(dialog->ProgressBarPosition(), 0);
    auto write = Dialog(kDirectionWrite);
    EXPECT_EQ(write->windowTitle().toStdString(), app_.Text("IDS_WRITEDATA"));
    EXPECT_EQ(write->StatusLine(),
              "Press Start to write this data to the radio (model RM350), looked for first on "
              "port 1 (/dev/radio-cable).");
}

TEST_F(TransferDialogTest, ASuccessfulReadRefreshesTheDocumentAndSaysSo) {
    RadioSimProcess radio({"--model", "RM350"});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionRead);
    int documentRead = 0;
    // Counts DocumentRead emissions. A successful read must emit it exactly once, and a failed one
    // never.
    QObject::connect(dialog.get(), &TransferDialog::DocumentRead, [&] { ++documentRead; });

    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Accepted);

    EXPECT_EQ(documentRead, 1);
    EXPECT_EQ(document_->ModelName(), "RM350");
    ASSERT_EQ(messages_.History().size(), 1u);
    EXPECT_EQ(messages_.History()[0].text, app_.Text("IDS_PROMPT_READSUCC"));
    EXPECT_EQ(messages_.History()[0].caption, app_.Text("IDS_PROMPT"));
    // The read also stores the version reported by the radio on the app state.
    EXPECT_EQ(app_.McuVersion(), "V01.23");
}

TEST_F(TransferDialogTest, AReadThatFailsPartWayLeavesTheDocumentAsItWas) {
    // --short-reply 2000 makes the answer for that address come back short. The read fails
    // part-way, after some blocks have arrived.
    RadioSimProcess radio({"--model", "RM350", "--short-reply", "2000"});
    MapPort(1, radio.Device());
    const CodeplugImage before = document_->Image();
    const std::string title = document_->Title();
    auto dialog = Dialog(kDirectionRead);
    int documentRead = 0;
    QObject::connect(dialog.get(), &TransferDialog::DocumentRead, [&] { ++documentRead; });
    dialog->open();
    dialog->StartButton()->click();

    // A failed transfer leaves the dialog open and enables Start again. Waiting on Start, not on
    // visibility, is how the test sees the end.
    ASSERT_TRUE(WaitUntil([&] { return dialog->StartButton()->isEnabled(); }));
    EXPECT_EQ(dialog->StatusLine().toStdString(), app_.Text("IDS_PROMPT_READFAIL"));
    dialog->CancelButton()->click();
    EXPECT_EQ(documentRead, 0);
    // The image and title are compared with their earlier values: the blocks that did arrive must
    // not have reached the document.
    EXPECT_TRUE(document_->Image() == before);
    EXPECT_EQ(document_->Title(), title);
}

TEST_F(TransferDialogTest, AMissingBlockIsAFailedReadThatSaysHowManyBlocksAreMissing) {
    RadioSimProcess radio({"--wrong-address", "2000"});
    MapPort(1, radio.Device());
    const CodeplugImage before = document_->Image();
    auto dialog = Dialog(kDirectionRead);
    dialog->open();
    dialog->StartButton()->click();

    ASSERT_TRUE(WaitUntil([&] { return dialog->StartButton()->isEnabled(); }));
    EXPECT_EQ(dialog->StatusLine().toStdString(), app_.Text("IDS_PROMPT_READFAIL"));
    ASSERT_EQ(messages_.History().size(), 1u);
    // The missing-block text takes the count as %1; here one block, at 0x2000, never came.
    EXPECT_EQ(messages_.History()[0].text,
              QString::fromStdString(app_.Text("IDS_ERROR_READMISSING")).arg(1).toStdString());
    EXPECT_EQ(messages_.History()[0].caption, app_.Text("IDS_ERROR"));
    EXPECT_TRUE(document_->Image() == before);
    dialog->CancelButton()->click();
}

TEST_F(TransferDialogTest, AFailedWriteStaysOpenForAnotherStart) {
    // The radio refuses the write of the block at 0x0800, so the write fails.
    RadioSimProcess radio({"--nak-write", "0800"});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionWrite);
    dialog->open();
    dialog->StartButton()->click();
    // Start is disabled as soon as it is clicked and stays so while the session runs.
    EXPECT_FALSE(dialog->StartButton()->isEnabled());

    ASSERT_TRUE(WaitUntil([&] { return dialog->StartButton()->isEnabled(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->StatusLine().toStdString(), app_.Text("IDS_PROMPT_WRITEFAIL"));
    ASSERT_EQ(messages_.History().size(), 1u);  // a failure is a message box too
    EXPECT_EQ(messages_.History()[0].text, app_.Text("IDS_PROMPT_WRITEFAIL"));
    EXPECT_EQ(messages_.History()[0].caption, app_.Text("IDS_ERROR"));
    EXPECT_EQ(messages_.History()[0].icon, MessageIcon::Error);
    dialog->CancelButton()->click();
    // Cancel on an idle dialog closes it.
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TransferDialogTest, AnotherModelIsOverwrittenOnOkAndTheWriteRunsAgain) {
    RadioSimProcess radio({"--model", "RM350", "--trace", PathOf("radio.trace")});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionWrite);
    // Queues Ok as the answer to the next message box, which here is the overwrite warning.
    messages_.Answer(MessageAnswer::Ok);

    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Accepted);

    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], app_.Text("IDS_WARN_OVERWRITE"));
    EXPECT_EQ(messages_.History()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(shown[1], app_.Text("IDS_PROMPT_WRITESUCC"));
    const auto trace = TraceLines(PathOf("radio.trace"));
    EXPECT_EQ(Count(trace, "SET-MODEL"), 1);
    // One model change followed by all 523 block writes shows that the write started again after
    // the model was set.
    EXPECT_EQ(Count(trace, "WRITE"), 523);
}

// The new model name gets no answer: the dialog says the radio may now carry the model and asks
// for a read, since nobody knows whether it took the name.
TEST_F(TransferDialogTest, AModelWriteCutOffAfterTheNewNameSaysTheModelMayHaveChanged) {
    // The radio stops answering after the count given to --silent-after. The test relies on that
    // count falling just after the new model name and skips when a repeated handshake used it up
    // earlier.
    RadioSimProcess radio(
        {"--model", "RM350", "--silent-after", "7", "--trace", PathOf("radio.trace")});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionWrite);
    messages_.Answer(MessageAnswer::Ok);

    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);
    if (Count(TraceLines(PathOf("radio.trace")), "SET-MODEL") == 0) {
        // A late reply on a loaded machine repeats a handshake: the radio falls silent too early.
        GTEST_SKIP() << "the radio fell silent before the new model name";
    }

    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], app_.Text("IDS_WARN_OVERWRITE"));
    // The second message fills in the document's model name. The check for RM310 confirms that the
    // name is the document's and not the radio's.
    EXPECT_EQ(shown[1], WithValue(app_.Text("IDS_WARN_MODELUNKNOWN"), document_->ModelName()));
    EXPECT_NE(shown[1].find("RM310"), std::string::npos) << shown[1];
}

TEST_F(TransferDialogTest, AnotherModelIsLeftAloneOnCancel) {
    RadioSimProcess radio({"--model", "RM350", "--trace", PathOf("radio.trace")});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionWrite);
    messages_.Answer(MessageAnswer::Cancel);

    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);

    EXPECT_EQ(Shown(), std::vector<std::string>{app_.Text("IDS_WARN_OVERWRITE")});
    const auto trace = TraceLines(PathOf("radio.trace"));
    // Cancel must stop before any model write or block write reaches the radio.
    EXPECT_EQ(Count(trace, "MODEL-W"), 0);
    EXPECT_EQ(Count(trace, "WRITE"), 0);
}

TEST_F(TransferDialogTest, APortTheUserCannotOpenIsNamedWithTheFix) {
    auto dialog = Dialog(kDirectionRead);
    // No number is in openable, so every open fails and the message can only come from the
    // problems the factory reports. Port 1 maps to /dev/ttyUSB0 (1 - 1 = 0) and is in use; the
    // others are not found. The message is expected to name port 1's device and its holder.
    dialog->SetPortFactory([] {
        auto port = std::make_unique<test::ScriptedPort>();
        port->problemFor = [](int number) {
            PortOpenProblem problem;
            problem.port = number;
            problem.device = "/dev/ttyUSB" + std::to_string(number - 1);
            problem.kind =
                number == 1 ? PortOpenProblem::Kind::InUse : PortOpenProblem::Kind::NotFound;
            problem.holder = "minicom (pid 77)";
            return problem;
        };
        return port;
    });

    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);

    ASSERT_EQ(messages_.History().size(), 1u);
    const auto& shown = messages_.History()[0];
    EXPECT_EQ(shown.caption, app_.Text("IDS_ERROR"));
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    for (const char* part : {"/dev/ttyUSB0", "minicom (pid 77)"}) {
        EXPECT_NE(shown.text.find(part), std::string::npos) << shown.text;
    }
}

TEST_F(TransferDialogTest, NoRadioAnywhereIsTheLinkFailureMessage) {
    RadioSimProcess silent({"--silent"});
    MapPort(1, silent.Device());
    auto dialog = Dialog(kDirectionRead);
    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    // The text joins the connection error with a line naming the first port tried and the range
    // scanned, 1 to 16.
    EXPECT_EQ(shown[0], app_.Text("IDS_ERROR_PORTCONN") + "\nNo radio answered on port 1 (" +
                            PortDevice(app_.Config(), 1) + "), nor on ports 1 to 16.");
}

// The port asked for is set to a device that is not there: that is said, not "no radio".
TEST_F(TransferDialogTest, AMissingDeviceOfTheFirstPortIsNamed) {
    auto dialog = Dialog(kDirectionRead);
    // No port is mapped here. The expected text names port 1 with the file no-port-1 in the test
    // folder, which was never written.
    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           FillPlaceholders(app_.Text("IDS_ERROR_PORTMISSING"),
                                            {"1", (dir_.Path() / "no-port-1").string()})});
}

// The radio answers, then the line goes: the message says the connection was lost.
TEST_F(TransferDialogTest, ALineLostAfterTheHandshakeIsNamedAsSuch) {
    // The radio hangs up after two exchanges, once the handshake has succeeded. The message is the
    // lost-link text for port 1, not a connection failure.
    RadioSimProcess radio({"--hang-up-after", "2"});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionRead);
    EXPECT_EQ(RunUntilClosed(*dialog), QDialog::Rejected);
    EXPECT_EQ(Shown(),
              std::vector<std::string>{FillPlaceholders(app_.Text("IDS_ERROR_LINKLOST"), {"1"})});
}

TEST_F(TransferDialogTest, CancelStopsTheWorkerAndCloses) {
    RadioSimProcess radio({"--slow", "3"});
    MapPort(1, radio.Device());
    auto dialog = Dialog(kDirectionRead);
    dialog->open();
    dialog->StartButton()->click();
    // --slow 3 keeps the radio answering slowly enough that the read is still under way once
    // progress passes 0.
    ASSERT_TRUE(WaitUntil([&] { return dialog->ProgressBarPosition() > 0; }));
    ASSERT_TRUE(
        dialog->StatusLine().startsWith(QString::fromStdString(app_.Text("IDS_PROMPT_READ"))));

    // Cancel while running must stop the session before the dialog hides, and must raise no
    // message box.
    dialog->CancelButton()->click();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Session().Running());
    EXPECT_TRUE(messages_.History().empty());
}

}  // namespace
}  // namespace vorn
