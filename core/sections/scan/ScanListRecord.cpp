/*
 * Reads and writes one scan list record. Free functions read from a const image; ScanListRecord's
 * read accessors delegate to them with its stored image and list number, while writes go through
 * its RecordView base. Member slots and channel references are raw (zone, channel) bytes. They are
 * checked against a zone limit only when read: Members and Reference filter, while MemberSlot and
 * StoredReference return the bytes as stored. WriteDefaults resets every field but the name.
 */
#include "core/sections/scan/ScanListRecord.h"

#include <algorithm>

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelLayout.h"
#include "core/record/RecordView.h"
#include "core/sections/scan/ScanListChoices.h"

namespace vorn {

using L = ScanListLayout;

namespace {

// Written to both bytes of every member pair. Channel 255 exceeds kChannelsPerZone, so
// IsChannelPosition never accepts such a pair.
constexpr std::uint8_t kNoMember = 0xFF;
constexpr int kDefaultScanBackTime = 20;  // 2.0 s

// Reads two one-byte fields of list `list` as a position, with no validity check.
template <class ZoneField, class ChannelField>
ChannelPosition ReadPair(const CodeplugImage& image, int list) {
    const ConstRecordView<L> record(image, L::Address(list));
    return {static_cast<int>(record.Get<ZoneField>()),
            static_cast<int>(record.Get<ChannelField>())};
}

}  // namespace

// Zone is bounded by the clamped zone limit, channel by the per-zone channel count, both from 1.
bool IsChannelPosition(ChannelPosition position, int zoneLimit) {
    return position.zone >= 1 && position.zone <= ClampZoneLimit(zoneLimit) &&
           position.channel >= 1 && position.channel <= ChannelLayout::kChannelsPerZone;
}

ChannelPosition ReadScanMemberSlot(const CodeplugImage& image, int list, int slot) {
    // An invalid list or slot yields an empty position, which IsChannelPosition rejects for any
    // zone limit.
    if (!IsScanList(list) || slot < 0 || slot >= L::kMemberCount) return {};
    const auto pairs = ConstRecordView<L>(image, L::Address(list)).BytesOf<L::ScanMembers>();
    // Slot 3 reads bytes 6 and 7 of the member field, at record offsets 0x1E and 0x1F.
    return {pairs[2 * slot], pairs[2 * slot + 1]};
}

std::vector<ChannelPosition> ReadScanMembers(const CodeplugImage& image, int list, int zoneLimit) {
    std::vector<ChannelPosition> members;
    for (int slot = 0; slot < L::kMemberCount; ++slot) {
        const auto member = ReadScanMemberSlot(image, list, slot);
        if (IsChannelPosition(member, zoneLimit)) members.push_back(member);
    }
    return members;
}

ChannelPosition ReadScanReference(const CodeplugImage& image, int list, ScanChannelSlot slot) {
    if (!IsScanList(list)) return {};
    // Designated breaks out to the final return, so every path returns a value, even an enum value
    // outside the three cases.
    switch (slot) {
        case ScanChannelSlot::Priority1:
            return ReadPair<L::Priority1Zone, L::Priority1Channel>(image, list);
        case ScanChannelSlot::Priority2:
            return ReadPair<L::Priority2Zone, L::Priority2Channel>(image, list);
        case ScanChannelSlot::Designated:
            break;
    }
    return ReadPair<L::DesignatedZone, L::DesignatedChannel>(image, list);
}

ScanListRecord::ScanListRecord(CodeplugImage& image, int list)
    : RecordView(image, L::Address(list)), image_(image), list_(list) {}

ChannelPosition ScanListRecord::MemberSlot(int slot) const {
    return ReadScanMemberSlot(image_, list_, slot);
}

void ScanListRecord::SetMemberSlot(int slot, ChannelPosition position) const {
    // Out-of-range slots are dropped silently. Values are cast to one byte, so zone 300 would be
    // stored as 44.
    if (slot < 0 || slot >= L::kMemberCount) return;
    const auto pairs = BytesOf<L::ScanMembers>();
    pairs[2 * slot] = static_cast<std::uint8_t>(position.zone);
    pairs[2 * slot + 1] = static_cast<std::uint8_t>(position.channel);
}

std::vector<ChannelPosition> ScanListRecord::Members(int zoneLimit) const {
    return ReadScanMembers(image_, list_, zoneLimit);
}

ChannelPosition ScanListRecord::StoredReference(ScanChannelSlot slot) const {
    return ReadScanReference(image_, list_, slot);
}

ChannelPosition ScanListRecord::Reference(ScanChannelSlot slot, int zoneLimit) const {
    const auto stored = StoredReference(slot);
    // The stored bytes stay as they are; only the value returned is emptied when the pair falls
    // outside the zone limit.
    return IsChannelPosition(stored, zoneLimit) ? stored : ChannelPosition{};
}

void ScanListRecord::SetReference(ScanChannelSlot slot, ChannelPosition position) const {
    const auto zone = static_cast<std::uint32_t>(position.zone);
    const auto channel = static_cast<std::uint32_t>(position.channel);
    switch (slot) {
        case ScanChannelSlot::Priority1:
            Set<L::Priority1Zone>(zone);
            Set<L::Priority1Channel>(channel);
            return;
        case ScanChannelSlot::Priority2:
            Set<L::Priority2Zone>(zone);
            Set<L::Priority2Channel>(channel);
            return;
        case ScanChannelSlot::Designated:
            Set<L::DesignatedZone>(zone);
            Set<L::DesignatedChannel>(channel);
            return;
    }
}

int ScanListRecord::RevertChannelPosition() const {
    // The mapping goes through the RevertChannel choice, so stored 3..6 come back as positions
    // 2..5.
    return scan_choice::kRevertChannel.PositionOf(Get<L::RevertChannel>());
}

void ScanListRecord::SetRevertChannelPosition(int position) const {
    Set<L::RevertChannel>(scan_choice::kRevertChannel.StoredAt(position));
}

void ScanListRecord::WriteDefaults() const {
    Set<L::PriorityType1>(scan_choice::kPriorityType.DefaultStored());
    Set<L::PriorityType2>(scan_choice::kPriorityType.DefaultStored());
    // Nuisance delete and reset are switched on; the current-channel and indicator flags are
    // switched off.
    Set<L::IncludeCurrentChannel>(0);
    Set<L::NuisanceDelete>(1);
    Set<L::NuisanceReset>(1);
    Set<L::ScanIndicator>(0);
    for (auto slot :
         {ScanChannelSlot::Priority1, ScanChannelSlot::Priority2, ScanChannelSlot::Designated}) {
        SetReference(slot, {1, 1});
    }
    Set<L::RevertChannel>(scan_choice::kRevertChannel.DefaultStored());
    Set<L::RxDwellTime>(scan_choice::kDwellTime.DefaultStored());
    Set<L::TxDwellTime>(scan_choice::kDwellTime.DefaultStored());
    // 20 tenths, the 2.0 s default, inside the 5..50 range.
    Set<L::ScanBackTimeA>(kDefaultScanBackTime);
    Set<L::ScanBackTimeB>(kDefaultScanBackTime);
    Set<L::Talkback>(0);
    const auto members = BytesOf<L::ScanMembers>();
    // All 32 member bytes become 0xFF, so the list has no members.
    std::fill(members.begin(), members.end(), kNoMember);
}

}  // namespace vorn
