#pragma once

#include <filesystem>
#include <string>

#include "core/IniFile.h"

namespace vorn {

// The program's own settings, setting.ini. Every getter reads the file as it is now; a missing key
// gives its documented default.
class Settings {
public:
    static constexpr int kBandCount = 16;

    explicit Settings(std::filesystem::path path) : file_(std::move(path)) {}

    const std::filesystem::path& Path() const { return file_.Path(); }
    bool Exists() const { return file_.Exists(); }
    const IniFile& File() const { return file_; }

    std::string Language() const;  // "chinese", "english" or empty
    std::string Model() const;
    int Basic() const;     // 1 when missing
    int Com() const;       // 1 when missing
    int TestMode() const;  // 0 when missing
    bool SetLanguage(const std::string& name) const;
    bool SetCom(int port) const;

    // Band table: "data%d" and "freq%d" of section "FreqRange". Empty when the key, or any key
    // before it in its family, is missing or empty. Band texts keep at most 29 characters.
    std::string BandData(int index, std::size_t bufferSize) const;
    std::string BandText(int index) const;

    // The device for serial port number n: section "ports", key "com%d", or empty when not set.
    std::string PortDevice(int port) const;

private:
    std::string BandKey(const char* family, int index, std::size_t bufferSize) const;
    IniFile file_;
};

}  // namespace vorn
