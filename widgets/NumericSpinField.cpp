/*
 * Wraps a QLineEdit and two arrow buttons around a NumericField model that holds all the number
 * rules. Each action first copies the edit's current text into the model, lets the model compute,
 * then writes the model's text back. Keys on the edit pass through eventFilter: typed and pasted
 * characters are screened with AcceptsCharacter, Up and Down step, and losing focus commits and
 * emits committed. Arrow clicks emit stepped. The Show and SetUp methods configure the model and
 * refresh the shown text.
 */
#include "widgets/NumericSpinField.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "widgets/FormFocus.h"
#include "widgets/QtText.h"

namespace vorn {
namespace {

// NoFocus keeps a click from taking the focus from the edit, so clicking an arrow does not trigger
// the focus-out commit; auto-repeat keeps stepping while the button is held.
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    return button;
}

}  // namespace

NumericSpinField::NumericSpinField(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this)) {
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addLayout(arrows);
    setFocusProxy(edit_);
    // The filter sees the edit's key and focus events before QLineEdit handles them.
    edit_->installEventFilter(this);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(Step(+1)); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(Step(-1)); });
}

void NumericSpinField::SetUp(int minimum, int maximum, int characterLimit, int step, bool wrap) {
    model_.SetUp(minimum, maximum, characterLimit, step, wrap);
    // A limit of zero or less means no limit, and 32767 is QLineEdit's default maximum length.
    edit_->setMaxLength(characterLimit > 0 ? characterLimit : 32767);
}

void NumericSpinField::SetSpecial(int value, const QString& text) {
    model_.SetSpecial(value, FromQt(text));
}

void NumericSpinField::ShowValue(int value, bool specialActive) {
    model_.ShowValue(value, specialActive);
    ShowModelText();
}

void NumericSpinField::ShowTenths(int value, bool specialActive) {
    model_.ShowTenths(value, specialActive);
    ShowModelText();
}

void NumericSpinField::ShowNumber(const NumberFieldSetup& setup, const LanguageTable& texts,
                                  int value) {
    ShowNumberField(model_, setup, texts, value);
    edit_->setMaxLength(model_.CharacterLimit() > 0 ? model_.CharacterLimit() : 32767);
    ShowModelText();
}

void NumericSpinField::DecimalEntry() {
    model_.DecimalEntry();
    edit_->setMaxLength(model_.CharacterLimit());
    // Only the buttons are hidden here; the Up and Down keys are gated separately by
    // model_.HasArrows() in FilterKey.
    up_->hide();
    down_->hide();
}

int NumericSpinField::Commit() {
    // The user may have typed since the last refresh, so the model takes the edit's text before
    // committing, and the edit then shows the model's resulting text.
    model_.SetText(FromQt(edit_->text()));
    const int value = model_.Commit();
    ShowModelText();
    return value;
}

int NumericSpinField::Step(int direction) {
    model_.SetText(FromQt(edit_->text()));
    const int value = model_.Step(direction);
    ShowModelText();
    return value;
}

void NumericSpinField::ShowModelText() {
    edit_->setText(ToQt(model_.Text()));
}

bool NumericSpinField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        // FilterKey's result decides whether the key is swallowed before the edit sees it.
        if (event->type() == QEvent::KeyPress) return FilterKey(static_cast<QKeyEvent*>(event));
        // Disabled or read-only fields never commit on focus loss; the event still reaches the
        // base filter either way.
        if (event->type() == QEvent::FocusOut && edit_->isEnabled() && !edit_->isReadOnly()) {
            emit committed(Commit());
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is consumed here.
bool NumericSpinField::FilterKey(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            ReturnFocusToForm(this);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;  // the focus moves on, which commits
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Both keys are consumed even when the model has no arrows, so they never move the
            // cursor.
            if (model_.HasArrows()) emit stepped(Step(key->key() == Qt::Key_Up ? +1 : -1));
            return true;
        default:
            break;
    }
    if (key->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return true;
    }
    const QString text = key->text();
    // Keys that produce no text, and Ctrl or Alt combinations, reach the edit unchanged.
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;  // editing and moving keys
    }
    if (key->key() == Qt::Key_Delete) return false;
    const std::string current = FromQt(edit_->text());
    for (const QChar c : text) {
        // Each character is checked against the text before the key, and one rejected character
        // swallows the whole key press.
        if (!model_.AcceptsCharacter(c.unicode(), current)) return true;
    }
    return false;
}

// A pasted text keeps only what could have been typed, in place of the selection.
void NumericSpinField::PasteFiltered() {
    QString kept;
    QString remaining = edit_->text();
    if (edit_->hasSelectedText()) {
        // The selection is removed first so characters are judged against the text that will
        // remain; insert then replaces the selection.
        remaining.remove(edit_->selectionStart(), edit_->selectedText().size());
    }
    std::string current = FromQt(remaining);
    for (const QChar c : QApplication::clipboard()->text()) {
        // Backspace characters are dropped, and each kept character is added to current so later
        // characters are judged as if the earlier ones were already typed.
        if (c.unicode() == 0x08 || !model_.AcceptsCharacter(c.unicode(), current)) continue;
        kept += c;
        current += static_cast<char>(c.unicode());
    }
    edit_->insert(kept);
}

}  // namespace vorn
