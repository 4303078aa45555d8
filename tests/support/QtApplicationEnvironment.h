#pragma once

// Widgets, serial ports and dialogs need a Qt application object; one lives for the whole test
// run, on the offscreen platform unless another is asked for. Each Qt test program registers it
// once:  VORN_QT_TEST_APPLICATION("vorn_app_tests");

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace vorn::test {

// The offscreen platform says on every window that it cannot pass size hints on; nothing else
// is held back.
inline QtMessageHandler previousQtMessageHandler = nullptr;

inline void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    if (text.contains("does not support propagateSizeHints")) return;
    if (previousQtMessageHandler) previousQtMessageHandler(type, context, text);
}

class QtApplicationEnvironment : public ::testing::Environment {
public:
    explicit QtApplicationEnvironment(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        previousQtMessageHandler = qInstallMessageHandler(QuietOffscreenNotes);
        argv_[0] = name_.data();
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    std::string name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
};

}  // namespace vorn::test

#define VORN_QT_TEST_APPLICATION(name)                                \
    [[maybe_unused]] static const auto* const vornQtTestApplication = \
        ::testing::AddGlobalTestEnvironment(new ::vorn::test::QtApplicationEnvironment(name))
