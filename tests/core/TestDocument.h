#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"

namespace vorn::test {

// A folder of its own under the system's temporary folder, removed again at the end.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("vorn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::filesystem::path path_;
};

// A band table like an installation's: band 6 is 400-470 MHz.
inline const char* kTestBandTable =
    "[FreqRange]\n"
    "data0=01360174\nfreq0=136-174MHz\n"
    "data1=01360150\nfreq1=136-150MHz\n"
    "data2=01440148\nfreq2=144-148MHz\n"
    "data3=03500400\nfreq3=350-400MHz\n"
    "data4=04000430\nfreq4=400-430MHz\n"
    "data5=04300470\nfreq5=430-470MHz\n"
    "data6=04000470\nfreq6=400-470MHz\n";

// An application state started on a settings file of the test's own, with the shipped language
// files beside it, and a document on it.
class DocumentFixture : public ::testing::Test {
protected:
    explicit DocumentFixture(const std::string& model = "RM310",
                             const std::string& bands = kTestBandTable) {
        dir_.Write("setting.ini", "[setup]\nmodel=" + model + "\nlanguage=english\n" + bands);
        for (const char* name : {"english.lang", "chinese.lang"}) {
            std::filesystem::copy_file(std::filesystem::path(VORN_DATA_DIR) / name,
                                       dir_.Path() / name);
        }
        app_.Start(dir_.Path() / "setting.ini", "C");
        document_ = std::make_unique<CPcSoftwareDoc>(app_, messages_);
        document_->OnNewDocument();
    }

    CPcSoftwareDoc& Document() { return *document_; }
    CodeplugImage& Image() { return document_->Image(); }

    TempDir dir_;
    AppState app_;
    ScriptedMessages messages_;
    std::unique_ptr<CPcSoftwareDoc> document_;
};

}  // namespace vorn::test
