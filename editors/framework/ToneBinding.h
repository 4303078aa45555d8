#pragma once

#include <QComboBox>
#include <QObject>
#include <string>

#include "core/form/BoundField.h"
#include "editors/framework/ControlBinding.h"

namespace vorn {

// A tone list: the CTCSS tones and DCS codes, with "IDS_NONE" in front where the field may hold no
// tone. An entry chosen from the list is stored at once; a typed tone when Enter is pressed or the
// list loses the focus, and only when it differs from what the list showed.
class ToneBinding : public QObject, public ControlBinding {
public:
    ToneBinding(QComboBox* list, QLabel* label, BoundField<std::string> tone, bool offersNone,
                Reporter report);

    void Fill(const LanguageTable& texts) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CommitTyped();
    void Commit(const QString& shown);

    QComboBox* list_;
    BoundField<std::string> tone_;
    bool offersNone_;
    QString noneText_;
    QString shown_;
};

}  // namespace vorn
