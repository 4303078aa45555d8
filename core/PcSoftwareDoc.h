#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/AppState.h"
#include "core/CodeplugImage.h"
#include "core/MessageService.h"

namespace vorn {

// One open codeplug: the working image that every editor reads and writes, the snapshot taken when
// the start-up document was made, the fallback shown for a foreign file, the 64-byte file header
// and the band limits derived from the image's band code.
class CPcSoftwareDoc {
public:
    static constexpr std::size_t kHeaderSize = 64;
    static constexpr std::string_view kMagic = "RM310 Radio Program data";
    static constexpr std::size_t kFileSize = kHeaderSize + kImageSize;  // 262,208 bytes
    static constexpr int kDefaultBand = 6;
    static constexpr int kDefaultLowerLimit = 10'000'000;  // 100.00000 MHz in 10 Hz units
    static constexpr int kDefaultUpperLimit = 90'000'000;  // 900.00000 MHz
    using Header = std::array<std::uint8_t, kHeaderSize>;

    enum class LoadResult {
        Loaded,      // the image came from the file
        Short,       // genuine but cut short: what it holds was loaded, the user was warned
        Foreign,     // wrong magic: warned; the document is left exactly as it was
        Unreadable,  // the file could not be opened; nothing changed
    };

    CPcSoftwareDoc(AppState& app, MessageService& messages);

    CodeplugImage& Image() { return image_; }
    const CodeplugImage& Image() const { return image_; }
    const CodeplugImage& Snapshot() const { return snapshot_; }
    CodeplugImage& Fallback() { return fallback_; }
    const Header& FileHeader() const { return header_; }
    AppState& App() const { return app_; }
    MessageService& Messages() const { return messages_; }

    int LowerLimit() const { return lowerLimit_; }
    int UpperLimit() const { return upperLimit_; }

    // Modified exactly when the working image differs from what was last opened, saved or
    // created, or when it came from a radio and has not been saved yet.
    bool IsModified() const { return unsavedRadioImage_ || DiffersFromSnapshot(); }
    // Whether the working image differs from the snapshot in any byte.
    bool DiffersFromSnapshot() const { return image_ != snapshot_; }
    // The working image becomes the state the document is compared with: after open, new, save.
    void TakeSnapshot() {
        snapshot_ = image_;
        unsavedRadioImage_ = false;
    }

    // A read from the radio succeeded: its bytes [0, end) replace the image's, the document
    // becomes untitled, so that Save asks for a name, and counts as modified until it is saved.
    void AcceptRadioImage(const CodeplugImage& read, std::size_t end);

    // The file the document is bound to; empty for an untitled document.
    const std::filesystem::path& PathName() const { return pathName_; }
    void SetPathName(std::filesystem::path path) { pathName_ = std::move(path); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Clear: header and all three images erased, the magic put back into the header.
    void DeleteContents();

    // The start-up document (start-up flag set): clear, band 6, snapshot, no question. Otherwise
    // (File > New on the open document) asks first; returns false when the user cancels.
    bool OnNewDocument();

    // Header then image, through a temporary file renamed over the old one. On failure the old
    // file stays whole and false is returned. Binds the document to the path on success.
    bool Save(const std::filesystem::path& path);
    // Replaces the document by the file's contents. A file that is not a codeplug is refused with
    // the warning and leaves the document untouched.
    LoadResult Load(const std::filesystem::path& path);

    int FindBand() const;
    void UpdateLimits();
    void SetBand(int band);
    void WriteDefaultImage();

    // Radio information block.
    std::string ModelName() const;
    void SetModelName(std::string_view text);
    int BandIndex() const { return image_[0x08]; }
    std::string ProgrammingTime() const;
    void SetProgrammingTime(std::string_view digits) { SetProgrammingTime(image_, digits); }
    // Stores 14 digits as the programming time of any image; other texts store nothing.
    static void SetProgrammingTime(CodeplugImage& image, std::string_view digits);
    std::string PcSoftwareVersion() const;
    void SetPcSoftwareVersion(std::string_view digits);
    std::string HardwareVersion() const;
    void SetHardwareVersion(std::string_view digits);
    std::string SerialNumber() const;
    void SetSerialNumber(std::string_view text);

    // The limits as "%03d.%05d" MHz text (lower when which < 1), and a typed MHz text against them.
    std::string FormatBandLimit(int which) const;
    int CompareWithBand(std::string_view text) const;

private:
    AppState& app_;
    MessageService& messages_;
    Header header_{};
    CodeplugImage snapshot_{};
    CodeplugImage image_{};
    CodeplugImage fallback_{};
    int lowerLimit_ = kDefaultLowerLimit;
    int upperLimit_ = kDefaultUpperLimit;
    bool unsavedRadioImage_ = false;
    std::filesystem::path pathName_;
    std::string title_;
};

}  // namespace vorn
