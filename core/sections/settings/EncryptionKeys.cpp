#include "core/sections/settings/EncryptionKeys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/PcSoftwareDoc.h"
#include "core/encoding/TextLimit.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneLayout.h"

namespace vorn {

using L = EncryptionKeyLayout;

namespace {

constexpr const char* kListFull = "IDS_PROMPT_ENCRYPTMEMBER";

SectionSet KeysAndChannels() {
    return {SectionId::EncryptionKeys, SectionId::Channels};
}

// What moves with an entry when rows are inserted or deleted: its name and key bytes as stored.
// Moving bytes rather than texts keeps a key of eight zeros a key of eight zeros (re-typing it
// through the key encoding would turn it into the default key) and keeps a name exactly.
struct MovedEntry {
    std::array<std::uint8_t, L::Name::kSize> name{};
    std::array<std::uint8_t, L::Key::kSize> key{};
};

}  // namespace

EncryptionKeys::EncryptionKeys(CPcSoftwareDoc& document) : document_(document) {}

RecordView<EncryptionKeyLayout> EncryptionKeys::Entry(int entry) const {
    return RecordView<L>(document_.Image(), L::Address(std::clamp(entry, 1, kEntries)));
}

int EncryptionKeys::Count() const {
    for (int entry = kEntries; entry >= 1; --entry) {
        if (!Entry(entry).Get<L::Name>().empty()) return entry;
    }
    return 0;
}

std::string EncryptionKeys::Name(int entry) const {
    return Valid(entry) ? Entry(entry).Get<L::Name>() : std::string();
}

std::string EncryptionKeys::Key(int entry) const {
    return Valid(entry) ? Entry(entry).Get<L::Key>() : std::string();
}

int EncryptionKeys::EntryNumber(int entry) const {
    return Valid(entry) ? static_cast<int>(Entry(entry).Get<L::EntryNumber>()) : 0;
}

Outcome EncryptionKeys::CommitName(int entry, std::string_view text) const {
    const int count = Count();
    if (!Valid(entry) || entry > std::max(count, 1) || text.empty()) return Outcome::Ignored();
    // Compared as it would be stored, so two names that differ only past the limit collide.
    const std::string name = CutToCodeUnits(text, kNameLength);
    for (int other = 1; other <= count; ++other) {
        if (other != entry && Name(other) == name) return Outcome::Refused(kExistNameKey);
    }
    Entry(entry).Set<L::Name>(name);
    return Outcome::Done(KeysAndChannels());
}

Outcome EncryptionKeys::CommitKey(int entry, std::string_view text) const {
    if (!Valid(entry)) return Outcome::Ignored();
    Entry(entry).Set<L::Key>(text);
    return Outcome::Done({SectionId::EncryptionKeys});
}

std::string EncryptionKeys::FreeDefaultName(int usedEntries) const {
    std::vector<std::string> names;
    for (int entry = 1; entry <= usedEntries; ++entry) names.push_back(Name(entry));
    return UniqueName("Encrypt ", kEntries, names);
}

void EncryptionKeys::WriteEntry(int entry, std::string_view name, std::string_view key) const {
    const auto view = Entry(entry);
    view.Set<L::EntryNumber>(static_cast<std::uint32_t>(entry));
    view.Set<L::Key>(key);
    view.Set<L::Name>(name);
}

RowListOutcome EncryptionKeys::Add() const {
    if (!CanAdd()) return RowListOutcome::Refused(kListFull);
    const int entry = Count() + 1;
    WriteEntry(entry, FreeDefaultName(entry - 1), std::to_string(entry));
    return RowListOutcome::Done(entry, KeysAndChannels());
}

RowListOutcome EncryptionKeys::Insert(int row) const {
    const int count = Count();
    if (row < 1 || row > count) return RowListOutcome::Ignored();
    if (!CanAdd()) return RowListOutcome::Refused(kListFull);
    const std::string name = FreeDefaultName(count);
    for (int entry = count; entry >= row; --entry) {
        const auto from = Entry(entry);
        const auto to = Entry(entry + 1);
        std::ranges::copy(from.BytesOf<L::Name>(), to.BytesOf<L::Name>().begin());
        std::ranges::copy(from.BytesOf<L::Key>(), to.BytesOf<L::Key>().begin());
    }
    WriteEntry(row, name, std::to_string(row));
    for (int entry = 1; entry <= count + 1; ++entry) {
        Entry(entry).Set<L::EntryNumber>(static_cast<std::uint32_t>(entry));
    }
    ShiftChannelKeys(row, +1);
    return RowListOutcome::Done(row, KeysAndChannels());
}

RowListOutcome EncryptionKeys::Delete(int row) const {
    const int count = Count();
    if (row < 1 || row > count || !CanDelete()) return RowListOutcome::Ignored();
    for (int entry = row; entry < count; ++entry) {
        const auto from = Entry(entry + 1);
        const auto to = Entry(entry);
        std::ranges::copy(from.BytesOf<L::Name>(), to.BytesOf<L::Name>().begin());
        std::ranges::copy(from.BytesOf<L::Key>(), to.BytesOf<L::Key>().begin());
        to.Set<L::EntryNumber>(static_cast<std::uint32_t>(entry));
    }
    for (int entry = 1; entry < row; ++entry) {
        Entry(entry).Set<L::EntryNumber>(static_cast<std::uint32_t>(entry));
    }
    const auto last = Entry(count);
    last.Set<L::EntryNumber>(0);
    std::ranges::fill(last.BytesOf<L::Name>(), std::uint8_t{0});
    std::ranges::fill(last.BytesOf<L::Key>(), std::uint8_t{0});
    ShiftChannelKeys(row, -1);
    return RowListOutcome::Done(count - 1, KeysAndChannels());
}

// Insert (+1): a key reference at or after the row moves to the next entry. Delete (-1): a
// reference to the row becomes none and later ones move down. None (0xFF, or any byte that is
// no entry number) stays as it is; a reference pushed past entry 16 becomes none.
void EncryptionKeys::ShiftChannelKeys(int row, int delta) const {
    using Channel = ChannelLayout;
    auto& image = document_.Image();
    const int zoneLimit = std::clamp(document_.App().ZoneCount(), 1, ZoneLayout::kZones);
    for (int zone = 1; zone <= zoneLimit; ++zone) {
        if (RecordView<ZoneLayout>(image, ZoneLayout::Address(zone))
                .Get<ZoneLayout::ZoneName>()
                .empty()) {
            break;
        }
        for (int channel = 1; channel <= Channel::kChannelsPerZone; ++channel) {
            const ChannelRecord record(image, zone, channel);
            if (!record.Exists()) break;
            const int key = record.Reference<Channel::EncryptList>();
            if (key == 0 || key < row) continue;
            const int moved = delta > 0 ? key + 1 : (key == row ? 0 : key - 1);
            record.SetReference<Channel::EncryptList>(moved);
        }
    }
}

void EncryptionKeys::WriteDefaults(CPcSoftwareDoc& document) {
    EncryptionKeys(document).WriteEntry(1, "Encrypt 1", kDefaultEncryptionKey);
}

}  // namespace vorn
