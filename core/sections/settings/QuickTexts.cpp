/*
 * Keeps the quick text messages and their count byte, edited as a row list. Rows never reports
 * fewer than one row, so Add, Insert and Delete work from Rows rather than the raw count. Each
 * moves whole message fields with memmove before writing the new count. The returned
 * RowListOutcome names the row to select and marks the quick text section changed.
 */
#include "core/sections/settings/QuickTexts.h"

#include <algorithm>
#include <cstring>

#include "core/PcSoftwareDoc.h"
#include "core/record/RecordView.h"

namespace vorn {

namespace {

constexpr const char* kListFull = "IDS_PROMPT_QUICKTEXTMEMBER";
constexpr std::size_t kMessageSize = QuickTextLayout::kSize;

}  // namespace

int QuickTexts::StoredCount() const {
    const RecordView<QuickTextCountLayout> count(image_, QuickTextCountLayout::Address());
    const auto stored = count.Get<QuickTextCountLayout::Count>();
    // A count byte above 32 reads as 0, which Rows then shows as a single row.
    return stored <= kMessages ? static_cast<int>(stored) : 0;
}

void QuickTexts::SetStoredCount(int count) const {
    const RecordView<QuickTextCountLayout> view(image_, QuickTextCountLayout::Address());
    view.Set<QuickTextCountLayout::Count>(
        static_cast<std::uint32_t>(std::clamp(count, 0, kMessages)));
}

int QuickTexts::Rows() const {
    return std::max(StoredCount(), 1);
}

std::uint8_t* QuickTexts::MessageBytes(int message) const {
    if (message < 1 || message > kMessages) return nullptr;
    return image_.data() + QuickTextLayout::Address(message);
}

std::string QuickTexts::Message(int message) const {
    if (!MessageBytes(message)) return {};
    return RecordView<QuickTextLayout>(image_, QuickTextLayout::Address(message))
        .Get<QuickTextLayout::Text>();
}

void QuickTexts::SetMessage(int message, std::string_view text) const {
    if (!MessageBytes(message)) return;
    RecordView<QuickTextLayout>(image_, QuickTextLayout::Address(message))
        .Set<QuickTextLayout::Text>(text);
}

RowListOutcome QuickTexts::Add() const {
    if (!CanAdd()) return RowListOutcome::Refused(kListFull);
    // Counting from Rows, not the stored count, means a stored 0 makes the count 2 and clears
    // message 2, keeping row 1.
    const int count = Rows() + 1;
    SetStoredCount(count);
    SetMessage(count, "");
    return RowListOutcome::Done(count, {SectionId::QuickTexts});
}

// Messages move as whole 32-byte fields, so what a message holds is kept exactly.
RowListOutcome QuickTexts::Insert(int row) const {
    const int rows = Rows();
    if (row < 1 || row > rows) return RowListOutcome::Ignored();
    if (!CanAdd()) return RowListOutcome::Refused(kListFull);
    // Shifts messages row..rows one slot later. For example, with 3 rows and row 2 it moves 64
    // bytes from message 2 onto messages 3 and 4. CanAdd keeps the last target within message 32,
    // and the ranges overlap, so memmove is needed.
    std::memmove(MessageBytes(row + 1), MessageBytes(row),
                 kMessageSize * static_cast<std::size_t>(rows - row + 1));
    SetMessage(row, "");
    SetStoredCount(rows + 1);
    return RowListOutcome::Done(row, {SectionId::QuickTexts});
}

RowListOutcome QuickTexts::Delete(int row) const {
    const int rows = Rows();
    if (row < 1 || row > rows || !CanDelete()) return RowListOutcome::Ignored();
    // Deleting the last row moves nothing; for an earlier row, the messages after it shift up one
    // slot.
    if (row < rows) {
        std::memmove(MessageBytes(row), MessageBytes(row + 1),
                     kMessageSize * static_cast<std::size_t>(rows - row));
    }
    SetMessage(rows, "");
    SetStoredCount(rows - 1);
    // The selected row keeps its number, or becomes the new last row when the last row was
    // removed.
    return RowListOutcome::Done(std::min(row, rows - 1), {SectionId::QuickTexts});
}

void QuickTexts::WriteDefaults(CPcSoftwareDoc& document) {
    const QuickTexts texts(document.Image());
    texts.SetStoredCount(1);
    texts.SetMessage(1, "Hello");
}

}  // namespace vorn
