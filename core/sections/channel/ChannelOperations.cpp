/*
 * Implements the channel list operations on the document's image: add, delete, rename and paste.
 * Each operation first checks its Can... test or ChannelExists and returns Ignored when that
 * fails. Existence is read from the image on each call through CountZones and CountChannels, under
 * the document's zone limit. Delete moves raw records down inside the zone block, then renumbers
 * references held by other sections. Paste copies field by field through the record's read and
 * write rules.
 */
#include "core/sections/channel/ChannelOperations.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/PcSoftwareDoc.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/encoding/Tone.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelDefaults.h"
#include "core/sections/channel/ChannelReferenceShift.h"
#include "core/sections/channel/ColorCode.h"

namespace vorn {
namespace {

using L = ChannelLayout;

// Zones count from 1 up to the number of leading zones found under the document's zone limit.
bool ZoneExists(const CPcSoftwareDoc& document, int zone) {
    return zone >= 1 && zone <= CountZones(document.Image(), ZoneLimit(document));
}

bool ChannelExists(const CPcSoftwareDoc& document, int zone, int channel) {
    return ZoneExists(document, zone) && channel >= 1 &&
           channel <= CountChannels(document.Image(), zone);
}

// A frequency field that holds no BCD frequency shows as "0"; pasting that text would write
// 0 MHz, so such a field is copied as it is.
template <class F>
void PasteFrequency(const RecordView<L>& from, const RecordView<L>& to) {
    const auto source = from.BytesOf<F>();
    // Byte 3 is the last of the four frequency bytes; a value above 0x99 is not a BCD digit pair,
    // so the bytes are copied raw.
    if (source[3] > 0x99) {
        std::copy(source.begin(), source.end(), to.BytesOf<F>().begin());
    } else {
        to.Set<F>(from.Get<F>());
    }
}

// A coded choice goes through its list position; a stored value that has no position is copied
// as it is rather than turned into another value.
template <class F>
void PasteChoice(const RecordView<L>& from, const RecordView<L>& to, const Choice& choice) {
    const auto value = from.Get<F>();
    // A negative position means no list entry. For example, stored ChannelMode 2 is kept as 2,
    // while stored 5 maps to position 1 and back to 5.
    const int position = choice.PositionOf(static_cast<std::uint8_t>(value));
    to.Set<F>(position < 0 ? value : choice.StoredAt(position));
}

template <class F>
void PasteReference(const ChannelRecord& from, const ChannelRecord& to) {
    // Goes through Reference and SetReference, so TxContact is checked against 200 and the others
    // against 16.
    to.SetReference<F>(from.Reference<F>());
}

template <class F>
void PasteRaw(const RecordView<L>& from, const RecordView<L>& to) {
    to.Set<F>(from.Get<F>());
}

}  // namespace

bool CanAddChannel(const CPcSoftwareDoc& document, int zone) {
    return ZoneExists(document, zone) &&
           CountChannels(document.Image(), zone) < L::kChannelsPerZone;
}

bool CanDeleteChannel(const CPcSoftwareDoc& document, int zone) {
    return ZoneExists(document, zone) && CountChannels(document.Image(), zone) > 1;
}

ChannelListOutcome AddChannel(CPcSoftwareDoc& document, int zone) {
    if (!CanAddChannel(document, zone)) return ChannelListOutcome::Ignored();
    auto& image = document.Image();
    // The new channel follows the leading named ones: with 5 channels it becomes channel 6.
    const int channel = CountChannels(image, zone) + 1;
    std::vector<std::string> names;
    for (int k = 1; k < channel; ++k) names.push_back(ChannelNameOf(image, zone, k));
    // Only this zone's names are considered when the number is picked.
    const std::string name = UniqueName("Channel ", L::kChannelsPerZone, names);
    const ChannelRecord record(image, zone, channel);
    // The name goes in first because a non-empty name is what makes the record count as an
    // existing channel.
    record.SetName(name);
    FillChannelDefaults(image, zone, channel, document.FormatBandLimit(0));
    DeriveColorCode(record, ChannelDirection::Rx);
    DeriveColorCode(record, ChannelDirection::Tx);
    return ChannelListOutcome::Done({zone, channel}, {SectionId::Channels, SectionId::Zones});
}

ChannelListOutcome DeleteChannel(CPcSoftwareDoc& document, int zone, int channel) {
    if (!CanDeleteChannel(document, zone)) return ChannelListOutcome::Ignored();
    auto& image = document.Image();
    const int count = CountChannels(image, zone);
    if (channel < 1 || channel > count) return ChannelListOutcome::Ignored();

    std::uint8_t* at = image.data() + L::Address(zone, channel);
    // Covers the bytes from the next record to the end of the zone block; deleting channel 3 moves
    // 13 records (832 bytes) down by one.
    const auto after = static_cast<std::size_t>(L::kChannelsPerZone - channel) * L::kSize;
    std::memmove(at, at + L::kSize, after);
    // After the move, slot 16 still holds a copy of the old last record; zeroing it stops that
    // copy from counting as a channel.
    std::memset(image.data() + L::Address(zone, L::kChannelsPerZone), 0, L::kSize);

    SectionSet changed{SectionId::Channels};
    // References in other sections to later channels of this zone are renumbered, and the sections
    // touched are added to the changed set.
    changed.Add(ShiftReferencesAfterChannelDelete(image, ZoneLimit(document), zone, channel));
    // The editor stays on the same position, which now holds the next channel, unless the last one
    // was deleted: deleting channel 5 of 5 shows channel 4.
    return ChannelListOutcome::Done({zone, channel == count ? channel - 1 : channel}, changed);
}

Outcome RenameChannel(CPcSoftwareDoc& document, int zone, int channel, std::string_view name) {
    if (!ChannelExists(document, zone, channel)) return Outcome::Ignored();
    auto& image = document.Image();
    const std::string stored = NameAsStored(name);
    // A name that is empty in its stored form is ignored, since an empty name would make the
    // channel stop existing.
    if (stored.empty()) return Outcome::Ignored();
    // Each zone is searched up to its own channel count, so no existing channel is missed.
    const int zones = CountZones(image, ZoneLimit(document));
    for (int z = 1; z <= zones; ++z) {
        const int channels = CountChannels(image, z);
        for (int k = 1; k <= channels; ++k) {
            // The channel's own name is skipped, so renaming it to its current name succeeds.
            if ((z != zone || k != channel) && ChannelNameOf(image, z, k) == stored) {
                return Outcome::Refused(kExistNameKey);
            }
        }
    }
    ChannelRecord(image, zone, channel).SetName(stored);
    return Outcome::Done({SectionId::Channels});
}

bool CanPasteChannel(const CPcSoftwareDoc& document, int sourceZone, int sourceChannel,
                     int targetZone, int targetChannel) {
    return ChannelExists(document, sourceZone, sourceChannel) &&
           ChannelExists(document, targetZone, targetChannel) &&
           (sourceZone != targetZone || sourceChannel != targetChannel);
}

Outcome PasteChannel(CPcSoftwareDoc& document, int sourceZone, int sourceChannel, int targetZone,
                     int targetChannel) {
    if (!CanPasteChannel(document, sourceZone, sourceChannel, targetZone, targetChannel)) {
        return Outcome::Ignored();
    }
    auto& image = document.Image();
    const ChannelRecord from(image, sourceZone, sourceChannel);
    const ChannelRecord to(image, targetZone, targetChannel);
    // The raw views carry the fields copied byte for byte or through a Choice; tones, colour codes
    // and references go through the ChannelRecord accessors.
    const auto& source = from.View();
    const auto& target = to.View();
    namespace choice = channel_choice;

    PasteFrequency<L::RxFrequency>(source, target);
    PasteFrequency<L::TxFrequency>(source, target);
    for (auto direction : {ChannelDirection::Rx, ChannelDirection::Tx}) {
        // With an empty none text, a channel without a tone reads as empty, and SetTone writes
        // that as cleared bytes.
        to.SetTone(direction, from.Tone(direction, ""));
    }
    PasteChoice<L::ChannelMode>(source, target, choice::kChannelMode);
    PasteChoice<L::Power>(source, target, choice::kPower);
    PasteRaw<L::BandWidth>(source, target);
    PasteRaw<L::AutoScan>(source, target);
    to.SetColorCode(ChannelDirection::Rx, from.ColorCode(ChannelDirection::Rx));
    to.SetColorCode(ChannelDirection::Tx, from.ColorCode(ChannelDirection::Tx));
    PasteReference<L::RxGroupList>(from, to);
    PasteReference<L::TxContact>(from, to);
    PasteChoice<L::AnalogBclMode>(source, target, choice::kAnalogBclMode);
    PasteChoice<L::PoliteMode>(source, target, choice::kPoliteMode);
    PasteRaw<L::BeatShift>(source, target);
    PasteRaw<L::TailReversal>(source, target);
    PasteRaw<L::ToneTailEnable>(source, target);
    PasteReference<L::ScanList>(from, to);
    PasteRaw<L::ChannelType>(source, target);
    PasteReference<L::EncryptList>(from, to);
    PasteReference<L::PttOnCode>(from, to);
    PasteReference<L::PttOffCode>(from, to);
    PasteReference<L::DecodeSequence>(from, to);
    return Outcome::Done({SectionId::Channels});
}

}  // namespace vorn
