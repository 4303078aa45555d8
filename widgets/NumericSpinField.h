#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "core/NumericField.h"
#include "core/sections/settings/SettingsNumberFields.h"

class QKeyEvent;

namespace vorn {

// A text field with up and down arrows for a bounded number. The rules (typing filter, commit,
// arrow steps, range and wrapping) are the NumericField's; this widget only shows its text and
// forwards keys and clicks. Losing the focus commits; Enter and Escape hand the focus back to the
// form, which commits too. The Up and Down keys step like the arrows.
class NumericSpinField : public QWidget {
    Q_OBJECT

public:
    explicit NumericSpinField(QWidget* parent = nullptr);

    void SetUp(int minimum, int maximum, int characterLimit, int step, bool wrap);
    void SetSpecial(int value, const QString& text);
    void ShowValue(int value, bool specialActive);
    void ShowTenths(int value, bool specialActive);
    // Sets the field up as `setup` says (its special text looked up in `texts`) and shows `value`.
    void ShowNumber(const NumberFieldSetup& setup, const LanguageTable& texts, int value);
    // A decimal entry without arrows (frequencies).
    void DecimalEntry();

    int Commit();
    int Step(int direction);

    QString Text() const { return edit_->text(); }
    QLineEdit* Edit() const { return edit_; }
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }
    const NumericField& Model() const { return model_; }

signals:
    void committed(int value);
    void stepped(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowModelText();
    bool FilterKey(QKeyEvent* key);
    void PasteFiltered();

    NumericField model_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vorn
