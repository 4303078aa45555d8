#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <map>

#include "editors/framework/FormView.h"

class QGridLayout;

namespace vorn {

// The radio information view: the radio information block of the image, the version texts the
// radio reported, and the frequency band, the one place where the band can be changed (which
// renews the whole image).
class CPcSoftwareView : public FormView {
    Q_OBJECT

public:
    explicit CPcSoftwareView(DocumentSession& session, QWidget* parent = nullptr);

    SectionSet Shows() const override { return {SectionId::RadioInfo}; }

    QComboBox* BandList() const { return band_; }
    QLineEdit* Field(int controlId) const;

    // The band list's selection changed to `item` by the user.
    void OnBandChosen(int item);

protected:
    void Fill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* AddField(QGridLayout* grid, int row, int labelId, int fieldId, bool readOnly);
    void WriteBack(int controlId);

    QComboBox* band_;
    std::map<int, QLineEdit*> fields_;
};

}  // namespace vorn
