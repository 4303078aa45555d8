/*
 * A Qt dialog for choosing the port the radio is looked for first. Refresh rebuilds ports_ from
 * the settings and the lister, then fills the tree with one top-level item per entry, in the same
 * order. accept relies on that order to map the current row back to its entry. The chosen device
 * is then turned into a port number and saved. The dialog closes only when saving succeeds; every
 * failure keeps it open.
 */
#include "link/dialog/PortSettingDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "link/PortNames.h"
#include "link/PortProblemMessage.h"
#include "widgets/QtText.h"

namespace vorn {

PortSettingDialog::PortSettingDialog(AppState& app, MessageService& messages, QWidget* parent,
                                     SerialPortLister lister)
    : QDialog(parent), app_(app), messages_(messages), lister_(std::move(lister)) {
    setWindowTitle(ToQt(app_.Text("IDS_PORT_TITLE")));
    current_ = new QLabel(this);
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setColumnCount(4);
    list_->setHeaderLabels(
        {ToQt(app_.Text("IDS_PORT_COLNUMBER")), ToQt(app_.Text("IDS_PORT_COLDEVICE")),
         ToQt(app_.Text("IDS_PORT_COLDESCRIPTION")), ToQt(app_.Text("IDS_PORT_COLMANUFACTURER"))});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumSize(520, 180);

    auto* refresh = new QPushButton(ToQt(app_.Text("IDS_PORT_REFRESH")), this);
    ok_ = new QPushButton(ToQt(app_.Text("IDS_BUTTON_OK")), this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton(ToQt(app_.Text("IDS_BUTTON_CANCEL")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(current_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(refresh, &QPushButton::clicked, this, &PortSettingDialog::Refresh);
    connect(ok_, &QPushButton::clicked, this, &PortSettingDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PortSettingDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this] { ok_->setEnabled(list_->currentItem() != nullptr); });
    // Fills the list at construction, so the dialog opens populated.
    Refresh();
}

void PortSettingDialog::Refresh() {
    const Settings& settings = app_.Config();
    const int com = settings.Com();
    // Shows the current "com" number and the device recorded for it.
    current_->setText(ToQt(FillPlaceholders(app_.Text("IDS_PORT_CURRENT"),
                                            {std::to_string(com), PortDevice(settings, com)})));
    ports_ = PortChoices(settings, lister_(settings));
    list_->clear();
    for (const SerialPortEntry& port : ports_) {
        auto* item = new QTreeWidgetItem(list_);
        // An entry with no positive number leaves the number column empty.
        item->setText(0, port.port > 0 ? QString::number(port.port) : QString());
        item->setText(1, ToQt(port.device));
        item->setText(2, ToQt(port.connected ? port.description : app_.Text("IDS_PORT_ABSENT")));
        item->setText(3, ToQt(port.manufacturer));
        // Preselects the row of the current "com". If no row matches, none is current and OK stays
        // disabled.
        if (port.port == com) list_->setCurrentItem(item);
    }
    // The placeholder row cannot be selected. Since ports_ is empty, accept's bounds check would
    // reject it anyway.
    if (ports_.empty()) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(1, ToQt(app_.Text("IDS_PORT_NONE")));
        item->setFlags(Qt::NoItemFlags);
    }
    ok_->setEnabled(list_->currentItem() != nullptr);
}

void PortSettingDialog::accept() {
    // The top-level index equals the entry's index in ports_, because items are appended in ports_
    // order.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    // With no valid row, the dialog simply stays open.
    if (row < 0 || row >= static_cast<int>(ports_.size())) return;
    const Settings& settings = app_.Config();
    std::vector<std::string> present;
    for (const auto& port : ports_) {
        // Only connected entries count as present devices when the number is chosen.
        if (port.connected) present.push_back(port.device);
    }
    const std::string& device = ports_[static_cast<std::size_t>(row)].device;
    const int number = PortNumberForDevice(settings, device, present);
    // 0 means no number could be given to this device. The error is shown and nothing is saved.
    if (number == 0) {
        messages_.Show(app_.Text("IDS_PORT_NOFREE"), app_.Text("IDS_ERROR"), MessageIcon::Error,
                       MessageButtons::Ok);
        return;
    }
    if (!SavePortChoice(settings, number, device)) {
        // The message names the settings file that could not be written; the dialog stays open.
        messages_.Show(FillPlaceholders(app_.Text("IDS_PORT_NOTSAVED"), {settings.Path().string()}),
                       app_.Text("IDS_ERROR"), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    QDialog::accept();
}

}  // namespace vorn
