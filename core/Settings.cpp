/*
 * Reads and writes setting.ini through the IniFile member. Language and model texts pass through
 * SanitizeUtf8, so invalid bytes reach callers as U+FFFD.
 */
#include "core/Settings.h"

#include "core/Utf8.h"

namespace vorn {

std::string Settings::Language() const {
    return SanitizeUtf8(file_.ReadText("setup", "language", "", 261));
}
std::string Settings::Model() const {
    return SanitizeUtf8(file_.ReadText("setup", "model", "", 261));
}
int Settings::Basic() const {
    return file_.ReadInt("setup", "basic", 1);
}
int Settings::Com() const {
    return file_.ReadInt("setup", "com", 1);
}
int Settings::TestMode() const {
    return file_.ReadInt("setup", "testmode", 0);
}

bool Settings::SetLanguage(const std::string& name) const {
    return file_.WriteText("setup", "language", name);
}

bool Settings::SetCom(int port) const {
    return file_.WriteText("setup", "com", std::to_string(port));
}

// A family of band keys ends at its first missing or empty key: an index after a gap is never
// read, so it counts as missing too.
std::string Settings::BandKey(const char* family, int index, std::size_t bufferSize) const {
    // Indexes outside 0..15 give an empty text without reading the file.
    if (index < 0 || index >= kBandCount) return {};
    for (int earlier = 0; earlier < index; ++earlier) {
        // Each earlier key is read with buffer size 2 because only whether it is empty matters:
        // with data0 and data2 set but data1 empty, BandData(2) returns empty.
        if (file_.ReadText("FreqRange", family + std::to_string(earlier), "", 2).empty()) return {};
    }
    // bufferSize is passed to the read only for the requested key.
    return file_.ReadText("FreqRange", family + std::to_string(index), "", bufferSize);
}

std::string Settings::BandData(int index, std::size_t bufferSize) const {
    return BandKey("data", index, bufferSize);
}

std::string Settings::BandText(int index) const {
    return BandKey("freq", index, 30);
}

std::string Settings::PortDevice(int port) const {
    return file_.ReadText("ports", "com" + std::to_string(port), "", 261);
}

}  // namespace vorn
