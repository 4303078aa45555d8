#pragma once

#include <QPointer>
#include <QWidget>

#include "core/MessageService.h"

namespace vorn {

// Message boxes shown with QMessageBox, owned by the given window (or by none).
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace vorn
