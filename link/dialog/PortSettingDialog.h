#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "link/SerialPortList.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vorn {

using SerialPortLister = std::function<std::vector<SerialPortEntry>(const Settings&)>;

// Setting > Port: the numbered ports of section "ports" and the machine's serial ports, with
// their descriptions; OK makes the chosen one the port the radio is looked for first ("com", with
// the device recorded under "ports"). Nothing is written before OK. The lister gives the
// machine's ports.
class PortSettingDialog : public QDialog {
    Q_OBJECT

public:
    PortSettingDialog(AppState& app, MessageService& messages, QWidget* parent = nullptr,
                      SerialPortLister lister = ListSerialPorts);

    QTreeWidget* PortList() const { return list_; }

public slots:
    void Refresh();
    void accept() override;

private:
    AppState& app_;
    MessageService& messages_;
    SerialPortLister lister_;
    std::vector<SerialPortEntry> ports_;
    QLabel* current_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vorn
