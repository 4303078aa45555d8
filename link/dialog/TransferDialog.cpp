/*
 * A modal dialog that drives a TransferSession. Start calls StartTransfer, which starts the
 * session and a 20 ms timer. On each tick, OnTimer polls the session, asks DecideTimerAction what
 * to do and applies the returned fields in a fixed order. reject stops the timer and cancels the
 * worker. When the radio's model may be overwritten, the user is asked, and OfferModelWrite writes
 * the model name and starts a new transfer. Changing the port factory or timing replaces the whole
 * session.
 */
#include "link/dialog/TransferDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/MSComm.h"
#include "link/PortNames.h"
#include "link/PortProblemMessage.h"
#include "link/TransferTimerAction.h"
#include "widgets/QtText.h"

namespace vorn {

namespace {
constexpr int kPollMs = 20;
}  // namespace

TransferDialog::TransferDialog(CPcSoftwareDoc& document, AppState& app, MessageService& messages,
                               int direction, QWidget* parent)
    : QDialog(parent), document_(document), app_(app), messages_(messages), direction_(direction) {
    // The default factory is installed at construction, so a session always exists.
    SetPortFactory({});
    setWindowTitle(Text(direction == kDirectionRead ? "IDS_READDATA" : "IDS_WRITEDATA"));
    status_ = new QLabel(ReadyText(), this);
    status_->setMinimumWidth(320);
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kProgressBarRange);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    start_ = new QPushButton(Text("IDS_BUTTON_START"), this);
    start_->setDefault(true);
    cancel_ = new QPushButton(Text("IDS_BUTTON_CANCEL"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(start_, &QPushButton::clicked, this, &TransferDialog::StartTransfer);
    connect(cancel_, &QPushButton::clicked, this, &TransferDialog::reject);
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &TransferDialog::OnTimer);
}

TransferDialog::~TransferDialog() {
    timer_.stop();
    session_.reset();  // cancels and waits for a worker still running
}

void TransferDialog::SetPortFactory(SerialPortFactory ports) {
    if (!ports) {
        const Settings settings = app_.Config();
        // The settings are copied now, so later configuration changes reach new ports only after
        // SetPortFactory runs again.
        ports = [settings] { return std::make_unique<CMSComm>(settings); };
    }
    // Replacing the session destroys the old one, which cancels and waits for any worker.
    session_ = std::make_unique<TransferSession>(document_, direction_, std::move(ports), timing_);
}

void TransferDialog::SetTiming(LinkTiming timing) {
    timing_ = timing;
    // This reinstalls the default factory, so SetTiming must come before SetPortFactory for both
    // to take effect.
    SetPortFactory({});
}

QString TransferDialog::StatusLine() const {
    return status_->text();
}
int TransferDialog::ProgressBarPosition() const {
    return progress_->value();
}

QString TransferDialog::Text(const char* key) const {
    return ToQt(app_.Text(key));
}

void TransferDialog::ShowMessage(const std::string& text, const char* captionKey,
                                 MessageIcon icon) {
    messages_.Show(text, app_.Text(captionKey), icon, MessageButtons::Ok);
}

void TransferDialog::StartTransfer() {
    session_->Start();
    // Shows the direction prompt at once, before the first tick reports progress.
    status_->setText(Text(TransferPromptKey(direction_)));
    start_->setEnabled(false);
    timer_.start();
}

void TransferDialog::reject() {
    // Stops the ticks before the blocking cancel, so no tick runs against a dialog that is
    // closing.
    timer_.stop();
    session_->Cancel();
    QDialog::reject();
}

void TransferDialog::OnTimer() {
    // Polls first, so the identity is handed over even on the tick that sees the final status.
    session_->Poll();
    const TransferTimerAction action =
        DecideTimerAction(session_->Status(), session_->Progress(), direction_);
    if (action.stopTimer) timer_.stop();
    // Finish joins the worker and, after a successful read, puts the image into the document. It
    // must run before the ImageChanged check below.
    if (action.closePort) session_->Finish();
    if (action.setStatusLine) {
        status_->setText(Text(action.statusKey.c_str()) + ToQt(action.statusSuffix));
    }
    if (action.setProgressBar) progress_->setValue(action.progressBarPosition);
    if (action.enableStart) start_->setEnabled(true);
    // Emitted only when the read actually replaced the document's image.
    if (action.refreshDocument && session_->ImageChanged()) emit DocumentRead();
    if (action.offerModelWrite) {
        const MessageAnswer answer =
            messages_.Show(app_.Text(action.messageKey), app_.Text(action.captionKey), action.icon,
                           action.buttons);
        if (answer == MessageAnswer::Ok) {
            OfferModelWrite();
        } else {
            done(QDialog::Rejected);
        }
        // Returns so neither the generic message below nor closeDialog applies to this case.
        return;
    }
    if (!action.messageKey.empty()) {
        // MessageText may replace the key's text with one that names what failed.
        messages_.Show(MessageText(action.messageKey), app_.Text(action.captionKey), action.icon,
                       action.buttons);
    }
    if (action.closeDialog) {
        // Only kReadFinished and kWriteFinished close as Accepted; for example, kModelRefused and
        // kLinkFailure close as Rejected.
        done(session_->Status() == transfer_status::kReadFinished ||
                     session_->Status() == transfer_status::kWriteFinished
                 ? QDialog::Accepted
                 : QDialog::Rejected);
    }
}

std::string TransferDialog::MessageText(const std::string& key) const {
    const int status = session_->Status();
    if (status == transfer_status::kLinkFailure) {
        // Built from the open problem the worker recorded, so a port that exists but could not be
        // opened is described.
        return LinkFailureMessage(app_, session_->Job().openProblem);
    }
    if (status == transfer_status::kReadFailed && session_->MissingBlocks() > 0) {
        // For example, with 3 missing blocks, the count 3 is filled into the IDS_ERROR_READMISSING
        // text.
        return FromQt(Text("IDS_ERROR_READMISSING").arg(session_->MissingBlocks()));
    }
    return app_.Text(key);
}

// Before Start the status line says what Start will do, with which radio, on which port.
QString TransferDialog::ReadyText() const {
    const Settings settings = app_.Config();
    const int com = settings.Com();
    // The model a model check compares the radio with.
    const std::string model = document_.ModelName();
    const char* key =
        direction_ == kDirectionRead ? "IDS_TRANSFER_READREADY" : "IDS_TRANSFER_WRITEREADY";
    // An empty model name is shown as "-".
    return ToQt(FillPlaceholders(app_.Text(key), {model.empty() ? std::string(1, '-') : model,
                                                  std::to_string(com), PortDevice(settings, com)}));
}

void TransferDialog::OfferModelWrite() {
    using Result = ModelWriteOutcome::Result;
    const ModelWriteOutcome outcome = session_->WriteModel();
    switch (outcome.result) {
        case Result::Written:
            StartTransfer();  // a complete new write, which now passes the model check
            return;
        case Result::NoRadio:
            ShowMessage(LinkFailureMessage(app_, outcome.problem), "IDS_ERROR", MessageIcon::Error);
            break;
        case Result::BeginRefused:
            ShowMessage(app_.Text("IDS_PROMPT_WRITEFAIL"), "IDS_ERROR", MessageIcon::Error);
            break;
        case Result::SetModelRefused:
            // No message is shown for this result; the dialog just closes.
            break;
    }
    // Every result except Written closes the dialog as Rejected.
    done(QDialog::Rejected);
}

}  // namespace vorn
