/*
 * Builds the radio information form from two bound groups of fields plus a band list that the view
 * fills itself. Each Fill refreshes the bound fields, refills the band list, and enables or
 * disables every field registered through BasicOnly together, according to RadioFieldsEnabled.
 * Choosing a band either returns the list to the current band or, after a confirmation, renews the
 * image for the new band and refills every view.
 */
#include "app/radioinfo/CPcSoftwareView.h"

#include <QVBoxLayout>

#include "core/RadioInfoFields.h"
#include "core/shell/BandList.h"
#include "widgets/QtText.h"

namespace vorn {
namespace {

// Length limits given to the model name and serial number fields.
constexpr int kModelLimit = 8;
constexpr int kSerialLimit = 15;

}  // namespace

CPcSoftwareView::CPcSoftwareView(DocumentSession& session, QWidget* parent)
    : FormView(session, kDialogId, parent) {
    auto& document = Document();
    const auto& app = Session().App();
    auto& bind = Bind();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    // Control ids and label ids as the "Resource" texts key them.
    QFormLayout* radio = bind.Group(layout, 1910);
    // The band list is owned rather than bound to a field, so FillBandList fills it and
    // OnBandChosen handles what the user picks.
    band_ = bind.Own(radio, 1000, 1001, new QComboBox);
    BasicOnly(bind.Text(radio, 1002, 1003, ModelNameField(document), kModelLimit));
    BasicOnly(bind.Text(radio, 1004, 1005, ProgrammingTimeField(document)));
    BasicOnly(bind.Text(radio, 1010, 1011, SerialNumberField(document), kSerialLimit));

    QFormLayout* versions = bind.Group(layout, 1911);
    BasicOnly(bind.Text(versions, 1006, 1007, PcSoftwareVersionField(document)));
    BasicOnly(bind.Text(versions, 1008, 1009, HardwareVersionField(document)));
    BasicOnly(bind.Text(versions, 1263, 1266, McuVersionField(app)));
    BasicOnly(bind.Text(versions, 1264, 1265, DataVersionField(app)));
    // The CID field is not passed through BasicOnly, so Fill never disables it.
    bind.Text(versions, 1183, 1184, CidField(app));

    for (QFormLayout* rows : {radio, versions}) rows->setHorizontalSpacing(12);
    layout->addStretch(1);
    band_->setMinimumWidth(180);
    setMinimumWidth(420);

    connect(band_, &QComboBox::activated, this, &CPcSoftwareView::OnBandChosen);
}

QWidget* CPcSoftwareView::BasicOnly(QWidget* control) {
    basicOnly_.push_back(control);
    return control;
}

QLineEdit* CPcSoftwareView::Field(int controlId) const {
    return qobject_cast<QLineEdit*>(Bindings().Control(controlId));
}

void CPcSoftwareView::Fill() {
    FormView::Fill();
    FillBandList();
    const bool enabled = RadioFieldsEnabled(Session().App());
    for (QWidget* control : basicOnly_) control->setEnabled(enabled);
}

void CPcSoftwareView::FillBandList() {
    const auto& app = Session().App();
    const auto bands = BandListFor(app.Config(), app.ModelName(), Document().FindBand());
    // Signals stay blocked while the list is cleared and refilled, so neither step triggers a
    // handler.
    const QSignalBlocker blocker(band_);
    band_->clear();
    for (const auto& text : bands.texts) band_->addItem(ToQt(text));
    band_->setCurrentIndex(bands.selected);
}

void CPcSoftwareView::OnBandChosen(int item) {
    auto& document = Document();
    const auto& app = Session().App();
    const int found = document.FindBand();
    const auto bands = BandListFor(app.Config(), app.ModelName(), found);
    // When ChooseBand does not ask, the list returns to the found band unless it is locked. A
    // cancelled confirmation also returns it to the found band. Otherwise the image is renewed for
    // the chosen band, and every view is refilled.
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
