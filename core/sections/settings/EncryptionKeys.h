#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/EncryptionKeysLayout.h"
#include "core/list/ListOutcome.h"

namespace vorn {

class CPcSoftwareDoc;

inline constexpr std::string_view kEncryptionGridList = "GridEncrypt";

// The encryption key table of the working image. The keys in use are entries 1..Count(), where
// the count is the highest entry with a name. Channels refer to a key by its entry number, so
// Insert and Delete renumber the channels' EncryptList of every existing channel (zones up to the
// model's zone limit).
class EncryptionKeys {
public:
    static constexpr int kEntries = EncryptionKeyLayout::kEntries;

    explicit EncryptionKeys(CPcSoftwareDoc& document);

    int Count() const;
    bool CanAdd() const { return Count() < kEntries; }
    bool CanDelete() const { return Count() > 1; }

    // Entry 1..16; the views of other numbers read empty and are never written.
    std::string Name(int entry) const;
    std::string Key(int entry) const;  // eight digits
    int EntryNumber(int entry) const;

    // An empty name is ignored, the name of another key in use with "IDS_EXIST_NAME".
    Outcome CommitName(int entry, std::string_view text) const;
    // Stores a typed key (EncryptionKeyText.h); no check, no message.
    Outcome CommitKey(int entry, std::string_view text) const;

    RowListOutcome Add() const;
    RowListOutcome Insert(int row) const;
    RowListOutcome Delete(int row) const;

    static void WriteDefaults(CPcSoftwareDoc& document);

private:
    bool Valid(int entry) const { return entry >= 1 && entry <= kEntries; }
    RecordView<EncryptionKeyLayout> Entry(int entry) const;
    std::string FreeDefaultName(int usedEntries) const;
    void WriteEntry(int entry, std::string_view name, std::string_view key) const;
    void ShiftChannelKeys(int row, int delta) const;

    CPcSoftwareDoc& document_;
};

}  // namespace vorn
