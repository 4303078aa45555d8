/*
 * Adds, deletes, renames and pastes whole scan list records in the image. The list count is the
 * run of leading lists with a non-empty name, so the operations keep named lists packed from list
 * 1. Add appends after the last named list. Delete shifts later records down with memmove, then
 * renumbers the channels' scan list references to match. Each operation returns an Outcome naming
 * the sections it changed.
 */
#include "core/sections/scan/ScanListOperations.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/encoding/NameField.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/record/RecordView.h"
#include "core/sections/scan/ScanListLayout.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn {

using L = ScanListLayout;

namespace {

// Value stored in a channel's scan list field to mean that the channel uses no list.
constexpr std::uint8_t kNoScanList = 0xFF;

}  // namespace

// Counting stops at the first empty name: with lists 1, 2 and 4 named, the count is 2.
int ScanListCount(const CodeplugImage& image) {
    int count = 0;
    while (count < L::kCount && !ScanListNameOf(image, count + 1).empty()) ++count;
    return count;
}

std::string ScanListNameOf(const CodeplugImage& image, int list) {
    if (!IsScanList(list)) return {};
    return ConstRecordView<L>(image, L::Address(list)).Get<L::ScanListName>();
}

bool CanAddScanList(const CodeplugImage& image) {
    return ScanListCount(image) < L::kCount;
}
bool CanDeleteScanList(const CodeplugImage& image) {
    return ScanListCount(image) > 1;
}

ListOutcome<int> AddScanList(CodeplugImage& image) {
    const int count = ScanListCount(image);
    if (count >= L::kCount) return ListOutcome<int>::Ignored();
    const int added = count + 1;
    std::vector<std::string> names;
    // Only the names of lists 1..count are candidates for clashes, since the new list takes number
    // count + 1.
    for (int list = 1; list < added; ++list) names.push_back(ScanListNameOf(image, list));
    const std::string name = UniqueName("Scan ", L::kCount, names);
    ScanListRecord record(image, added);
    record.SetName(name);
    record.WriteDefaults();
    return ListOutcome<int>::Done(added, {SectionId::ScanLists});
}

Outcome DeleteScanList(CodeplugImage& image, int zoneLimit, int list) {
    const int count = ScanListCount(image);
    // Deleting is refused for the only remaining list and for any number past the named run.
    if (count <= 1 || list < 1 || list > count) return Outcome::Ignored();
    auto* const first = image.data() + L::Address(1);
    const std::size_t index = static_cast<std::size_t>(list - 1);
    // For list 3 (index 2), this moves 13 records, lists 4..16, down over lists 3..15. memmove is
    // needed because source and destination overlap.
    std::memmove(first + index * L::kSize, first + (index + 1) * L::kSize,
                 (L::kCount - 1 - index) * L::kSize);
    // Blanks the last record so its empty name ends the count one earlier.
    std::memset(first + (L::kCount - 1) * L::kSize, 0, L::kSize);

    // Only real references follow the lists down: none (0xFF) and damaged values stay as they
    // are instead of turning into a reference to a list.
    ForEachExistingChannel(image, zoneLimit, [&](ChannelRecord& channel) {
        const auto used = channel.Get<ChannelLayout::ScanList>();
        // When deleting list 2: a channel on list 2 gets 0xFF, a channel on list 5 gets 4, and one
        // holding 0xFF stays, because 0xFF is above kCount.
        if (used == static_cast<std::uint32_t>(list)) {
            channel.Set<ChannelLayout::ScanList>(kNoScanList);
        } else if (used > static_cast<std::uint32_t>(list) && used <= L::kCount) {
            channel.Set<ChannelLayout::ScanList>(used - 1);
        }
    });
    return Outcome::Done({SectionId::ScanLists, SectionId::Channels});
}

Outcome RenameScanList(CodeplugImage& image, int list, std::string_view name) {
    if (!IsScanList(list) || name.empty()) return Outcome::Ignored();
    // Duplicates are checked in stored form, so two names that store alike clash; a name that
    // stores as empty is ignored.
    const std::string stored = NameAsStored(name);
    if (stored.empty()) return Outcome::Ignored();
    const int count = ScanListCount(image);
    for (int other = 1; other <= count; ++other) {
        if (other != list && ScanListNameOf(image, other) == stored) {
            return Outcome::Refused(kExistNameKey);
        }
    }
    // The given text is passed on; the stored form was only used for the comparison.
    ScanListRecord(image, list).SetName(name);
    return Outcome::Done({SectionId::ScanLists});
}

Outcome PasteScanList(CodeplugImage& image, int from, int to) {
    if (!IsScanList(from) || !IsScanList(to) || from == to) return Outcome::Ignored();
    const ScanListRecord target(image, to);
    // nameBytes points into the target record. The name is saved before the record is overwritten
    // and is written back through the same span.
    const auto nameBytes = target.View().BytesOf<L::ScanListName>();
    std::array<std::uint8_t, L::ScanListName::kSize> name{};
    std::copy(nameBytes.begin(), nameBytes.end(), name.begin());
    std::memmove(image.data() + L::Address(to), image.data() + L::Address(from), L::kSize);
    std::copy(name.begin(), name.end(), nameBytes.begin());
    return Outcome::Done({SectionId::ScanLists});
}

}  // namespace vorn
