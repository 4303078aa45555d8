#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// The whole content of a file, byte for byte; empty when it cannot be read.
inline std::string FileContent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

// A folder laid out like an installation: a setting.ini of the test's own and the shipped
// language files beside it. Every test that starts the program or its state on settings uses it.
class SettingsFolder : public TempDir {
public:
    // Writes section [setup] with the given lines, then the rest (the band table and anything
    // else), and copies both language files.
    std::filesystem::path WriteSettings(const std::string& setupLines,
                                        const std::string& rest = kTestBandTable) const {
        const auto path = Write("setting.ini", "[setup]\n" + setupLines + "\n" + rest);
        for (const char* name : {"english.lang", "chinese.lang"}) {
            std::filesystem::copy_file(std::filesystem::path(VORN_DATA_DIR) / name, Path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return path;
    }
    std::filesystem::path SettingsPath() const { return Path() / "setting.ini"; }
};

}  // namespace vorn::test
