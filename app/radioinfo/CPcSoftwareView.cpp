#include "app/radioinfo/CPcSoftwareView.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/radioinfo/RadioInfoIds.h"
#include "core/RadioInfoText.h"
#include "core/shell/BandList.h"
#include "widgets/DialogTexts.h"
#include "widgets/QtText.h"

namespace vorn {

using namespace radio_info_ids;

namespace {

constexpr int kModelLimit = 8;
constexpr int kSerialLimit = 15;

QLabel* AddLabel(QGridLayout* grid, int row, int labelId) {
    auto* label = new QLabel;
    SetControlId(label, labelId);
    grid->addWidget(label, row, 0);
    return label;
}

}  // namespace

CPcSoftwareView::CPcSoftwareView(DocumentSession& session, QWidget* parent)
    : FormView(session, kDialog, parent), band_(new QComboBox) {
    auto* radio = new QGroupBox;
    SetControlId(radio, kRadioGroup);
    auto* radioGrid = new QGridLayout(radio);
    AddLabel(radioGrid, 0, kBandLabel);
    SetControlId(band_, kBand);
    band_->setMinimumWidth(180);
    radioGrid->addWidget(band_, 0, 1);
    AddField(radioGrid, 1, kModelLabel, kModel, false);
    AddField(radioGrid, 2, kTimeLabel, kTime, false);
    AddField(radioGrid, 3, kSerialLabel, kSerial, true);

    auto* versions = new QGroupBox;
    SetControlId(versions, kVersionGroup);
    auto* versionGrid = new QGridLayout(versions);
    AddField(versionGrid, 0, kPcVersionLabel, kPcVersion, true);
    AddField(versionGrid, 1, kHardwareVersionLabel, kHardwareVersion, true);
    AddField(versionGrid, 2, kMcuVersionLabel, kMcuVersion, true);
    AddField(versionGrid, 3, kDataVersionLabel, kDataVersion, true);
    AddField(versionGrid, 4, kCidLabel, kCid, true);

    for (QGridLayout* grid : {radioGrid, versionGrid}) {
        grid->setColumnMinimumWidth(0, 150);
        grid->setColumnStretch(1, 1);
        grid->setHorizontalSpacing(12);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(radio);
    layout->addWidget(versions);
    layout->addStretch(1);
    setMinimumWidth(420);

    connect(band_, &QComboBox::activated, this, &CPcSoftwareView::OnBandChosen);
}

QLineEdit* CPcSoftwareView::AddField(QGridLayout* grid, int row, int labelId, int fieldId,
                                     bool readOnly) {
    AddLabel(grid, row, labelId);
    auto* field = new QLineEdit;
    SetControlId(field, fieldId);
    field->setReadOnly(readOnly);
    field->installEventFilter(this);
    grid->addWidget(field, row, 1);
    fields_[fieldId] = field;
    return field;
}

QLineEdit* CPcSoftwareView::Field(int controlId) const {
    const auto it = fields_.find(controlId);
    return it == fields_.end() ? nullptr : it->second;
}

void CPcSoftwareView::Fill() {
    auto& document = Document();
    const auto& app = Session().App();

    const auto bands = BandListFor(app.Config(), app.ModelName(), document.FindBand());
    const QSignalBlocker blocker(band_);
    band_->clear();
    for (const auto& text : bands.texts) band_->addItem(ToQt(text));
    band_->setCurrentIndex(bands.selected);

    Field(kModel)->setMaxLength(kModelLimit);
    Field(kSerial)->setMaxLength(kSerialLimit);
    Field(kModel)->setText(ToQt(document.ModelName()));
    Field(kTime)->setText(ToQt(FormatProgrammingTime(document.ProgrammingTime())));
    Field(kPcVersion)->setText(ToQt(FormatVersion(document.PcSoftwareVersion())));
    Field(kHardwareVersion)->setText(ToQt(FormatVersion(document.HardwareVersion())));
    Field(kMcuVersion)->setText(ToQt(app.McuVersion()));
    Field(kDataVersion)->setText(ToQt(app.DataVersion()));
    Field(kCid)->setText(ToQt(app.Cid()));
    Field(kSerial)->setText(ToQt(document.SerialNumber()));

    const bool editable = app.Config().Basic() == 1;
    for (int id :
         {kModel, kTime, kPcVersion, kHardwareVersion, kSerial, kMcuVersion, kDataVersion}) {
        Field(id)->setEnabled(editable);
    }
}

bool CPcSoftwareView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && field->isEnabled()) {
            WriteBack(ControlIdOf(field));
        }
    }
    return FormView::eventFilter(watched, event);
}

void CPcSoftwareView::WriteBack(int controlId) {
    auto& document = Document();
    const std::string text = FromQt(Field(controlId)->text());
    switch (controlId) {
        case kModel:
            document.SetModelName(text);
            break;
        case kTime:
            // A time with fewer than 14 digits is not a time: the stored one stays.
            document.SetProgrammingTime(DigitsOf(text));
            break;
        case kPcVersion:
            document.SetPcSoftwareVersion(text);
            break;
        case kHardwareVersion:
            document.SetHardwareVersion(text);
            break;
        case kSerial:
            document.SetSerialNumber(text);
            break;
        default:
            return;
    }
    Fill();
    Publish(Outcome::Done({SectionId::RadioInfo}));
}

void CPcSoftwareView::OnBandChosen(int item) {
    auto& document = Document();
    const auto& app = Session().App();
    const int found = document.FindBand();
    const auto bands = BandListFor(app.Config(), app.ModelName(), found);
    const auto choice = ChooseBand(bands, found, item);
    if (!choice.ask) {
        if (!bands.locked) band_->setCurrentIndex(bands.selected);
        return;
    }
    if (Ask("IDS_WARN_CLEAR", "IDS_WARN", MessageIcon::Warning, MessageButtons::OkCancel) !=
        MessageAnswer::Ok) {
        band_->setCurrentIndex(bands.selected);
        return;
    }
    RenewImageForBand(document, choice.band);
    Session().UpdateAllViews();
}

}  // namespace vorn
