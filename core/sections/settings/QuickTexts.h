#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/sections/settings/QuickTextsLayout.h"
#include "core/list/ListOutcome.h"

namespace vorn {

class CPcSoftwareDoc;

inline constexpr std::string_view kQuickTextGridList = "GridQuickText";

// The quick text table of the working image: the message count and messages 1..32.
class QuickTexts {
public:
    static constexpr int kMessages = QuickTextLayout::kMessages;

    explicit QuickTexts(CodeplugImage& image) : image_(image) {}

    // The stored count, 0 when the byte is above 32.
    int StoredCount() const;
    void SetStoredCount(int count) const;
    // The rows the editor shows: the stored count, or one row when it is 0.
    int Rows() const;

    // Message 1..32 (16 UTF-16 code units); another number reads empty and is not written.
    std::string Message(int message) const;
    void SetMessage(int message, std::string_view text) const;

    bool CanAdd() const { return Rows() < kMessages; }
    bool CanDelete() const { return Rows() > 1; }

    // An empty message after the last row.
    RowListOutcome Add() const;
    // An empty message at row r; rows r.. move one down.
    RowListOutcome Insert(int row) const;
    // Removes row r; later rows move up and the freed last message is cleared to zeros.
    RowListOutcome Delete(int row) const;

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    std::uint8_t* MessageBytes(int message) const;

    CodeplugImage& image_;
};

}  // namespace vorn
