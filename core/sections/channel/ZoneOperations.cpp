/*
 * Adds, deletes and renames zones in a document's image. Each operation counts the existing zones
 * against the model's zone limit and returns Ignored for a request outside what is allowed.
 * Otherwise it edits the zone records and channel blocks directly and reports the sections it
 * touched. A delete closes up both the zone records and the per-zone channel blocks with CloseUp,
 * then moves the channel references held by the scan lists and emergencies.
 */
#include "core/sections/channel/ZoneOperations.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/PcSoftwareDoc.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelDefaults.h"
#include "core/sections/channel/ChannelReferenceShift.h"
#include "core/sections/channel/ColorCode.h"
#include "core/sections/channel/ZoneRecord.h"

namespace vorn {
namespace {

// Moves the records of positions first + 1 .. last down one place and zeroes position last.
void CloseUp(CodeplugImage& image, std::size_t addressOfFirst, std::size_t size, int first,
             int last) {
    // Positions are counted from first, so index(first) is 0. For example, first 3 and last 5
    // moves the records of 4 and 5 onto 3 and 4 and zeroes 5. memmove is used because the source
    // and target ranges overlap.
    std::uint8_t* base = image.data() + addressOfFirst;
    const auto index = [&](int position) {
        return static_cast<std::size_t>(position - first) * size;
    };
    std::memmove(base + index(first), base + index(first + 1),
                 static_cast<std::size_t>(last - first) * size);
    std::memset(base + index(last), 0, size);
}

}  // namespace

bool CanAddZone(const CPcSoftwareDoc& document) {
    return CountZones(document.Image(), ZoneLimit(document)) < ZoneLimit(document);
}

bool CanDeleteZone(const CPcSoftwareDoc& document) {
    return CountZones(document.Image(), ZoneLimit(document)) > 1;
}

ChannelListOutcome AddZone(CPcSoftwareDoc& document) {
    auto& image = document.Image();
    const int limit = ZoneLimit(document);
    const int count = CountZones(image, limit);
    if (count >= limit) return ChannelListOutcome::Ignored();

    // Zones are contiguous from 1, so the new zone directly follows the last one.
    const int zone = count + 1;
    std::vector<std::string> names;
    for (int z = 1; z < zone; ++z) names.push_back(ZoneNameOf(image, z));
    const std::string name = UniqueName("Zone ", limit, names);
    CreateZone(image, zone, name, document.FormatBandLimit(0));
    // The colour codes are derived from the frequencies that CreateZone has just written into
    // channel 1, so this must come after it.
    const ChannelRecord channel(image, zone, 1);
    DeriveColorCode(channel, ChannelDirection::Rx);
    DeriveColorCode(channel, ChannelDirection::Tx);
    return ChannelListOutcome::Done({zone, 1}, {SectionId::Zones, SectionId::Channels});
}

ChannelListOutcome DeleteZone(CPcSoftwareDoc& document, int zone) {
    auto& image = document.Image();
    const int limit = ZoneLimit(document);
    const int count = CountZones(image, limit);
    if (count <= 1 || zone < 1 || zone > count) return ChannelListOutcome::Ignored();

    // Both close-ups run up to the zone limit rather than the zone count, so the position zeroed
    // is the limit's.
    CloseUp(image, ZoneLayout::Address(zone), ZoneLayout::kSize, zone, limit);
    CloseUp(image, ChannelLayout::ZoneBlockAddress(zone), ChannelLayout::kZoneBlockSize, zone,
            limit);
    SectionSet changed{SectionId::Zones, SectionId::Channels};
    changed.Add(ShiftReferencesAfterZoneDelete(image, limit, zone));
    // The selection stays on the same zone number, which now holds the next zone, unless the last
    // zone was deleted. Deleting zone 4 of 4 selects zone 3.
    return ChannelListOutcome::Done({zone == count ? zone - 1 : zone, 1}, changed);
}

Outcome RenameZone(CPcSoftwareDoc& document, int zone, std::string_view name) {
    auto& image = document.Image();
    const int count = CountZones(image, ZoneLimit(document));
    const std::string stored = NameAsStored(name);
    if (zone < 1 || zone > count || stored.empty()) return Outcome::Ignored();
    for (int z = 1; z <= count; ++z) {
        // The comparison uses the stored form of the name, so two texts that store alike count as
        // the same name.
        if (z != zone && ZoneNameOf(image, z) == stored) return Outcome::Refused(kExistNameKey);
    }
    ZoneRecord(image, zone).SetName(stored);
    return Outcome::Done({SectionId::Zones});
}

}  // namespace vorn
