/*
 * Holds one codeplug document: a 64-byte header carrying a fixed magic text, the working image
 * that editors change, and a snapshot for telling whether the image was modified. New, Load, Save
 * and a radio read each replace or bind the image, then refresh the frequency limits. The limits
 * come from matching the image's band code against the configuration's band entries. Radio
 * information fields sit at fixed offsets, stored as ASCII, one digit per byte, or two digits per
 * byte.
 */
#include "core/PcSoftwareDoc.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "core/NewDocumentDefaults.h"
#include "core/SafeFile.h"
#include "core/Utf8.h"
#include "core/encoding/Frequency.h"

namespace vorn {
namespace {

constexpr std::size_t kModelName = 0x00;
constexpr std::size_t kModelNameSize = 8;
constexpr std::size_t kBandIndex = 0x08;
constexpr std::size_t kBandCode = 0x09;
constexpr std::size_t kProgrammingTime = 0x30;
constexpr std::size_t kProgrammingTimeDigits = 14;
constexpr std::size_t kPcSoftwareVersion = 0x3B;
constexpr std::size_t kSerialNumber = 0x5D;
constexpr std::size_t kSerialNumberSize = 15;
constexpr std::size_t kHardwareVersion = 0x6C;
constexpr std::size_t kVersionDigits = 4;

// A band entry's first eight characters as four bytes of hexadecimal pairs. Only the low four bits
// of each character's value count, so 'A'..'F' and 'a'..'f' agree; characters past the end of a
// short entry count as zero.
std::array<std::uint8_t, 4> BandCode(const std::string& entry) {
    // Example: "1A" gives 1 and 10, since 'A' minus '7' is 10. A padding zero gives -48, whose low
    // four bits are 0.
    const auto value = [&](std::size_t i) {
        const int c = i < entry.size() ? static_cast<unsigned char>(entry[i]) : 0;
        return (c < ':' ? c - '0' : c - '7') & 0x0F;
    };
    std::array<std::uint8_t, 4> code{};
    for (std::size_t k = 0; k < 4; ++k) {
        code[k] = static_cast<std::uint8_t>(16 * value(2 * k) + value(2 * k + 1));
    }
    return code;
}

// Leading decimal digits of the characters at the given 1-based positions, in that order.
int DigitsAt(const std::string& entry, std::initializer_list<std::size_t> positions) {
    int value = 0;
    for (std::size_t position : positions) {
        // Stops at the first position past the end or the first non-digit, keeping what was read
        // so far: "12x4" at {1, 2, 3} gives 12.
        if (position > entry.size()) break;
        const char c = entry[position - 1];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ASCII bytes up to the first 0xFF; empty when the first two bytes are both erased.
std::string ReadAsciiField(const CodeplugImage& image, std::size_t at, std::size_t size) {
    if (image[at] == kErased && image[at + 1] == kErased) return {};
    std::string text;
    for (std::size_t i = 0; i < size && image[at + i] != kErased; ++i) {
        text += static_cast<char>(image[at + i]);
    }
    return SanitizeUtf8(text);
}

void WriteAsciiField(CodeplugImage& image, std::size_t at, std::size_t size,
                     std::string_view text) {
    // Text longer than the field is cut at its size, and the fill leaves every unused byte erased.
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(at), size, kErased);
    std::copy_n(text.begin(), std::min(size, text.size()),
                image.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string ReadDigitBytes(const CodeplugImage& image, std::size_t at) {
    std::string digits;
    // One digit per byte, each with a value from 0 to 9. The first byte above 9, such as an erased
    // one, ends the text, so an erased field reads as empty.
    for (std::size_t i = 0; i < kVersionDigits && image[at + i] <= 9; ++i) {
        digits += static_cast<char>('0' + image[at + i]);
    }
    return digits;
}

void WriteDigitBytes(CodeplugImage& image, std::size_t at, std::string_view digits) {
    for (std::size_t i = 0; i < kVersionDigits && i < digits.size(); ++i) {
        // A non-digit stops the write, and bytes past the given digits keep their old values.
        if (digits[i] < '0' || digits[i] > '9') break;
        image[at + i] = static_cast<std::uint8_t>(digits[i] - '0');
    }
}

}  // namespace

CPcSoftwareDoc::CPcSoftwareDoc(AppState& app, MessageService& messages)
    : app_(app), messages_(messages) {
    DeleteContents();
}

void CPcSoftwareDoc::DeleteContents() {
    header_.fill(kErased);
    image_.fill(kErased);
    snapshot_.fill(kErased);
    fallback_.fill(kErased);
    std::copy(kMagic.begin(), kMagic.end(), header_.begin());
}

bool CPcSoftwareDoc::OnNewDocument() {
    // The start-up flag is consumed here, so only the first new document skips the question and is
    // titled "default".
    const bool startup = app_.StartupFlag();
    if (startup) {
        app_.SetStartupFlag(false);
    } else {
        const auto answer = messages_.Show(app_.Text("IDS_WARN_CLEAR"), app_.Text("IDS_WARN"),
                                           MessageIcon::Warning, MessageButtons::OkCancel);
        // Cancel returns before anything is cleared, so the open document stays as it was.
        if (answer != MessageAnswer::Ok) return false;
    }
    DeleteContents();
    // SetBand writes the band code, derives the limits and writes all section defaults. The
    // snapshot follows, so the new image counts as unmodified.
    SetBand(kDefaultBand);
    TakeSnapshot();
    pathName_.clear();
    title_ = startup ? "default" : "default1";
    return true;
}

bool CPcSoftwareDoc::Save(const std::filesystem::path& path) {
    std::vector<std::uint8_t> file(header_.begin(), header_.end());
    file.insert(file.end(), image_.begin(), image_.end());
    const bool saved = WriteFileReplacing(path, file);
    // The limits are refreshed whether or not the write succeeded. Only a successful save moves
    // the snapshot and binds the path, so a failed save leaves the document modified.
    UpdateLimits();
    if (saved) {
        pathName_ = path;
        title_ = path.filename().string();
        TakeSnapshot();
    }
    return saved;
}

CPcSoftwareDoc::LoadResult CPcSoftwareDoc::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadResult::Unreadable;

    // As after a clear: what the file does not hold keeps the erased value and the magic.
    Header header;
    // An empty file reads nothing, so the preset magic still matches and the file opens as an
    // erased image.
    header.fill(kErased);
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    in.read(reinterpret_cast<char*>(header.data()), kHeaderSize);
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) {
        // Returns before DeleteContents, so the images, snapshot, path and title are untouched.
        messages_.Show(app_.Text("IDS_WARN_LOAD"), "", MessageIcon::Error, MessageButtons::Ok);
        return LoadResult::Foreign;
    }

    DeleteContents();
    header_ = header;
    // A short file fills only the start of the image; the rest stays erased from the clear above.
    in.read(reinterpret_cast<char*>(image_.data()), kImageSize);
    LoadResult result = LoadResult::Loaded;
    // A file cut short still opens with what it holds (an empty file is an erased image), but
    // the user is told, since saving it would make the damage permanent.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Only sizes from 1 up to one byte under kFileSize count as short. An empty file, a failed
    // size query or a longer file gives no warning, and a longer file's extra bytes are not read.
    if (!error && size > 0 && size < kFileSize) {
        result = LoadResult::Short;
        messages_.Show(app_.Text("IDS_WARN_SHORTFILE"), app_.Text("IDS_WARN"), MessageIcon::Warning,
                       MessageButtons::Ok);
    }
    pathName_ = path;
    title_ = path.filename().string();
    UpdateLimits();
    TakeSnapshot();
    return result;
}

void CPcSoftwareDoc::AcceptRadioImage(const CodeplugImage& read, std::size_t end) {
    // Bytes from end onward keep their current values. No snapshot is taken, and the flag makes
    // the document modified even if every byte matches.
    std::copy_n(read.begin(), std::min(end, read.size()), image_.begin());
    UpdateLimits();
    unsavedRadioImage_ = true;
    pathName_.clear();
    title_ = "default";
}

int CPcSoftwareDoc::FindBand() const {
    int result = 0;
    // Tries each configured band until the first empty entry. The last band whose code equals the
    // image's four bytes wins, and 0 is returned when none match.
    for (int i = 0; i < Settings::kBandCount; ++i) {
        const auto entry = app_.Config().BandData(i, 32);
        if (entry.empty()) break;
        const auto code = BandCode(entry);
        if (std::equal(code.begin(), code.end(), image_.begin() + kBandCode)) result = i;
    }
    return result;
}

void CPcSoftwareDoc::UpdateLimits() {
    const auto entry = app_.Config().BandData(FindBand(), 60);
    if (entry.empty()) {
        lowerLimit_ = kDefaultLowerLimit;
        upperLimit_ = kDefaultUpperLimit;
        return;
    }
    // The lower limit's digits come from positions 2, 3, 4 then 1, and the upper's from 6, 7, 8
    // then 5. An entry starting "12345678" gives 2341 × 10,000 = 23,410,000 and 6785 × 10,000 =
    // 67,850,000.
    lowerLimit_ = DigitsAt(entry, {2, 3, 4, 1}) * 10'000;
    upperLimit_ = DigitsAt(entry, {6, 7, 8, 5}) * 10'000;
}

void CPcSoftwareDoc::SetBand(int band) {
    const auto entry = app_.Config().BandData(band, 32);
    // An unknown band leaves the band bytes as they were, but the limits are still refreshed and
    // the defaults still written.
    if (!entry.empty()) {
        const auto code = BandCode(entry);
        std::copy(code.begin(), code.end(), image_.begin() + kBandCode);
        image_[kBandIndex] = static_cast<std::uint8_t>(band);
    }
    UpdateLimits();
    WriteDefaultImage();
}

void CPcSoftwareDoc::WriteDefaultImage() {
    for (const auto& section : NewDocumentSections()) section.write(*this);
}

std::string CPcSoftwareDoc::ModelName() const {
    return ReadAsciiField(image_, kModelName, kModelNameSize);
}

void CPcSoftwareDoc::SetModelName(std::string_view text) {
    WriteAsciiField(image_, kModelName, kModelNameSize, text);
}

std::string CPcSoftwareDoc::ProgrammingTime() const {
    std::string digits;
    for (std::size_t i = 0; i < kProgrammingTimeDigits; ++i) {
        // Two digits per byte, high nibble first, so the 14 digits fill seven bytes. The first
        // nibble above 9 ends the text, and an erased first byte gives an empty string.
        const std::uint8_t byte = image_[kProgrammingTime + i / 2];
        const int nibble = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (nibble >= 10) break;
        digits += static_cast<char>('0' + nibble);
    }
    return digits;
}

void CPcSoftwareDoc::SetProgrammingTime(CodeplugImage& image, std::string_view digits) {
    if (digits.size() != kProgrammingTimeDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return;
    }
    for (std::size_t i = 0; i < kProgrammingTimeDigits; i += 2) {
        image[kProgrammingTime + i / 2] =
            static_cast<std::uint8_t>(((digits[i] - '0') << 4) | (digits[i + 1] - '0'));
    }
}

std::string CPcSoftwareDoc::PcSoftwareVersion() const {
    return ReadDigitBytes(image_, kPcSoftwareVersion);
}
void CPcSoftwareDoc::SetPcSoftwareVersion(std::string_view digits) {
    WriteDigitBytes(image_, kPcSoftwareVersion, digits);
}
std::string CPcSoftwareDoc::HardwareVersion() const {
    return ReadDigitBytes(image_, kHardwareVersion);
}
void CPcSoftwareDoc::SetHardwareVersion(std::string_view digits) {
    WriteDigitBytes(image_, kHardwareVersion, digits);
}

std::string CPcSoftwareDoc::SerialNumber() const {
    return ReadAsciiField(image_, kSerialNumber, kSerialNumberSize);
}

// A shorter serial number erases the rest of the field, so no trailing characters of the old one
// survive behind it.
void CPcSoftwareDoc::SetSerialNumber(std::string_view text) {
    WriteAsciiField(image_, kSerialNumber, kSerialNumberSize, text);
}

std::string CPcSoftwareDoc::FormatBandLimit(int which) const {
    // The namespace qualifier calls the free function of the same name, not this member.
    return vorn::FormatBandLimit(which < 1 ? lowerLimit_ : upperLimit_);
}

int CPcSoftwareDoc::CompareWithBand(std::string_view text) const {
    return vorn::CompareWithBand(text, lowerLimit_, upperLimit_);
}

}  // namespace vorn
