#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "core/MessageService.h"

namespace vorn {

// Message boxes shown with QMessageBox, owned by the given window (or by none). The standard
// buttons carry the texts of "IDS_BUTTON_OK", "IDS_BUTTON_CANCEL", "IDS_BUTTON_YES" and
// "IDS_BUTTON_NO" from the text lookup, in the language chosen when the box is shown; a key
// without a text keeps the platform's own.
class QtMessageService : public MessageService {
public:
    using TextLookup = std::function<std::string(const char* key)>;

    explicit QtMessageService(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void SetTexts(TextLookup texts) { texts_ = std::move(texts); }

    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override;

private:
    QPointer<QWidget> owner_;
    TextLookup texts_;
};

}  // namespace vorn
