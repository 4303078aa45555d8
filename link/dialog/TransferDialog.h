#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "link/LinkTiming.h"
#include "link/TransferSession.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorn {

// The modal dialog of Program > Read and Program > Write: a status line, a progress bar, Start
// and Cancel. Start runs a transfer on a worker; a 20 ms timer shows its progress and, when the
// worker reports the end, its outcome.
class TransferDialog : public QDialog {
    Q_OBJECT

public:
    TransferDialog(CPcSoftwareDoc& document, AppState& app, MessageService& messages, int direction,
                   QWidget* parent = nullptr);
    ~TransferDialog() override;

    // For tests and tools: where ports come from and how long the link waits.
    void SetPortFactory(SerialPortFactory ports);
    void SetTiming(LinkTiming timing);

    const TransferSession& Session() const { return *session_; }
    QPushButton* StartButton() const { return start_; }
    QPushButton* CancelButton() const { return cancel_; }
    QString StatusLine() const;
    int ProgressBarPosition() const;

public slots:
    void StartTransfer();
    void reject() override;  // Cancel, Escape or the close box: stop the worker first

signals:
    // A read succeeded and replaced the document's image: the navigator, every view and the
    // title must show what the document now holds.
    void DocumentRead();

private:
    void OnTimer();
    void OfferModelWrite();
    QString Text(const char* key) const;
    QString ReadyText() const;
    // The text of a final message box: the key's, or one that names what failed.
    std::string MessageText(const std::string& key) const;
    void ShowMessage(const std::string& text, const char* captionKey, MessageIcon icon);

    CPcSoftwareDoc& document_;
    AppState& app_;
    MessageService& messages_;
    int direction_;
    LinkTiming timing_;
    std::unique_ptr<TransferSession> session_;
    QTimer timer_;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vorn
