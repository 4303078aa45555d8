#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "editors/framework/FormView.h"

namespace vorn {

// The radio information view: the radio information block of the image, the version texts the
// radio reported, and the frequency band, the one place where the band can be changed (which
// renews the whole image).
class CPcSoftwareView : public FormView {
    Q_OBJECT

public:
    static constexpr int kDialogId = 101;

    explicit CPcSoftwareView(DocumentSession& session, QWidget* parent = nullptr);

    SectionSet Shows() const override { return {SectionId::RadioInfo}; }

    QComboBox* BandList() const { return band_; }
    // The text field of a control id; null for any other id.
    QLineEdit* Field(int controlId) const;

    // The band list's selection changed to `item` by the user.
    void OnBandChosen(int item);

protected:
    void Fill() override;

private:
    QWidget* BasicOnly(QWidget* control);
    void FillBandList();

    QComboBox* band_ = nullptr;
    // Enabled only while `setup`/`basic` is 1.
    std::vector<QWidget*> basicOnly_;
};

}  // namespace vorn
