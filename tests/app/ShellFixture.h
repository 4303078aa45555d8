/*
 * Starts the complete application for a test inside a scratch settings folder, with message boxes
 * and file dialogs replaced by scripted answers. Start writes setting.ini, then Launch builds the
 * application around the fixture's message and file objects. The accessors all go through app_, so
 * they are valid only after a successful start. TearDown exits the application if one is still
 * held.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/CPcSoftwareApp.h"
#include "app/frame/CMainFrame.h"
#include "core/MessageService.h"
#include "tests/support/SettingsFolder.h"

namespace vorn::testing {

// File dialogs answered from a queue; an empty queue answers Cancel.
class ScriptedFiles : public FileChooser {
public:
    // Each answer is used once, in the order given; nullopt scripts a Cancel.
    void Answer(std::optional<std::filesystem::path> path) { answers_.push_back(std::move(path)); }
    int Asked() const { return asked_; }

    std::optional<std::filesystem::path> OpenPath(QWidget*) override { return Next(); }
    // Keeps the suggested name so tests can check it even when the answer is Cancel.
    std::optional<std::filesystem::path> SavePath(QWidget*, const std::string& suggested) override {
        lastSuggested_ = suggested;
        return Next();
    }
    const std::string& LastSuggested() const { return lastSuggested_; }

private:
    std::optional<std::filesystem::path> Next() {
        // Every request is counted, including those answered with Cancel from an empty queue.
        ++asked_;
        if (answers_.empty()) return std::nullopt;
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::string lastSuggested_;
    int asked_ = 0;
};

// The whole program started in a scratch folder: its own setting.ini (with the lines given for
// section [setup] and the usual band table), both language files, scripted message boxes and
// file dialogs.
class ShellFixture : public ::testing::Test {
protected:
    // The band table written into every settings file; the view's band list shows these seven
    // entries in this order.
    static constexpr const char* kBands =
        "[FreqRange]\n"
        "data0=01360174\nfreq0=136-174MHz\n"
        "data1=01440148\nfreq1=144-148MHz\n"
        "data2=01500174\nfreq2=150-174MHz\n"
        "data3=03500390\nfreq3=350-390MHz\n"
        "data4=04000430\nfreq4=400-430MHz\n"
        "data5=04300470\nfreq5=430-470MHz\n"
        "data6=04000470\nfreq6=400-470MHz\n";

    void WriteSettings(const std::string& setupLines, const std::string& bands = kBands) {
        folder_.WriteSettings(setupLines, bands);
    }

    bool Start(const std::string& setupLines = "language=english\nmodel=RM310\n",
               std::optional<std::filesystem::path> file = std::nullopt) {
        WriteSettings(setupLines);
        return Launch(file);
    }

    bool Launch(std::optional<std::filesystem::path> file = std::nullopt) {
        app_ = std::make_unique<CPcSoftwareApp>(messages_, files_);
        const bool started = app_->InitInstance({SettingsPath(), std::move(file)}, "en_US");
        if (started) {
            // Making the frame the active window and handling pending events lets simulated focus
            // and key presses reach its widgets.
            QApplication::setActiveWindow(Frame());
            QApplication::processEvents();
        }
        return started;
    }

    void TearDown() override {
        if (app_) app_->ExitInstance();
    }

    std::filesystem::path Folder() const { return folder_.Path(); }
    std::filesystem::path SettingsPath() const { return folder_.SettingsPath(); }
    CMainFrame* Frame() const { return app_->MainFrame(); }
    CPcSoftwareDoc& Document() const { return app_->Document(); }
    CodeplugImage& Image() const { return app_->Document().Image(); }
    DocumentSession& Session() const { return app_->Session(); }

    // app_ is declared last, so it is destroyed first, while the messages_ and files_ it was given
    // still exist.
    test::SettingsFolder folder_;
    ScriptedMessages messages_;
    ScriptedFiles files_;
    std::unique_ptr<CPcSoftwareApp> app_;
};

}  // namespace vorn::testing
