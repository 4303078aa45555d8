/*
 * Rewrites every (zone, channel) reference held outside the channel area after a channel or a zone
 * is deleted. A PositionShift subclass states how one delete maps old positions to new ones.
 * Shifter applies that map to the revert pair of each emergency record, and to the three reference
 * pairs and the packed member list of each scan list. It also reports which sections changed. Both
 * entry points build the shift and the Shifter on the stack and handle the emergency records
 * before the scan lists. Shifter keeps references to the image and the shift, so it lives only
 * inside one call.
 */
#include "core/sections/channel/ChannelReferenceShift.h"

#include <array>
#include <utility>
#include <vector>

#include "core/record/RecordView.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "core/sections/scan/ScanListLayout.h"

namespace vorn {
namespace {

// A 1-based position; (0, 0) is what a reference becomes when its channel is deleted.
struct ChannelRef {
    int zone;
    int channel;
};

// Where a reference goes after a delete: nowhere (the channel is gone) or a position, which may
// be the one it had.
struct Destination {
    bool removed = false;
    ChannelRef to{};
};

// How one delete moves the channel positions.
class PositionShift {
public:
    virtual ~PositionShift() = default;
    // Only called for valid references (zone 1..limit, channel 1..16).
    virtual Destination Map(ChannelRef ref) const = 0;
};

// Only later channels in the same zone move. With channel 5 of zone 2 deleted, (2, 7) becomes (2,
// 6) and (2, 5) is removed, while (2, 3) and (3, 7) keep their places.
class ChannelDeleted : public PositionShift {
public:
    ChannelDeleted(int zone, int channel) : zone_(zone), channel_(channel) {}
    Destination Map(ChannelRef ref) const override {
        if (ref.zone != zone_ || ref.channel < channel_) return {false, ref};
        if (ref.channel == channel_) return {true, {}};
        return {false, {ref.zone, ref.channel - 1}};
    }

private:
    int zone_;
    int channel_;
};

// Whole zones after the deleted one move down, keeping their channel numbers. With zone 3 deleted,
// (5, 9) becomes (4, 9), (2, 9) stays and every channel of zone 3 is removed.
class ZoneDeleted : public PositionShift {
public:
    explicit ZoneDeleted(int zone) : zone_(zone) {}
    Destination Map(ChannelRef ref) const override {
        if (ref.zone < zone_) return {false, ref};
        if (ref.zone == zone_) return {true, {}};
        return {false, {ref.zone - 1, ref.channel}};
    }

private:
    int zone_;
};

class Shifter {
public:
    // The zone limit goes through ClampZoneLimit before IsValid uses it as the upper zone bound.
    Shifter(CodeplugImage& image, int zoneLimit, const PositionShift& shift)
        : image_(image), zoneLimit_(ClampZoneLimit(zoneLimit)), shift_(shift) {}

    // Zero and anything past the limit or past 16 fails this test. Such pairs read as none and no
    // shift rewrites them.
    bool IsValid(std::uint32_t zone, std::uint32_t channel) const {
        return zone >= 1 && zone <= static_cast<std::uint32_t>(zoneLimit_) && channel >= 1 &&
               channel <= static_cast<std::uint32_t>(ChannelLayout::kChannelsPerZone);
    }

    // A (zone, channel) field pair of a record: cleared to (0, 0) when its channel went away.
    // Returns true when the channel went away.
    template <class Layout, class ZoneField, class ChannelField>
    bool ShiftPair(const RecordView<Layout>& view, bool& changed) const {
        const auto zone = view.template Get<ZoneField>();
        const auto channel = view.template Get<ChannelField>();
        // An invalid pair is never rewritten and never counts as removed, so the emergency revert
        // switch is left alone for it.
        if (!IsValid(zone, channel)) return false;
        const Destination where = shift_.Map({static_cast<int>(zone), static_cast<int>(channel)});
        // A removed reference becomes (0, 0). The fields are written only when the pair really
        // differs, so changed reports real byte changes only.
        const ChannelRef to = where.removed ? ChannelRef{0, 0} : where.to;
        if (to.zone != static_cast<int>(zone) || to.channel != static_cast<int>(channel)) {
            view.template Set<ZoneField>(static_cast<std::uint32_t>(to.zone));
            view.template Set<ChannelField>(static_cast<std::uint32_t>(to.channel));
            changed = true;
        }
        return where.removed;
    }

    // Both emergency records hold one revert channel; losing its channel switches the revert off.
    template <class L>
    SectionSet EmergencyRevert(SectionId section) const {
        RecordView<L> view(image_, L::Address());
        bool changed = false;
        // A removal always turns a valid pair into (0, 0), so changed is already set when the
        // revert switch is turned off here.
        if (ShiftPair<L, typename L::RevertZone, typename L::RevertChannel>(view, changed)) {
            view.template Set<typename L::RevertEnabled>(0);
        }
        return changed ? SectionSet{section} : SectionSet{};
    }

    bool ScanReferences(const RecordView<ScanListLayout>& view) const {
        using L = ScanListLayout;
        bool changed = false;
        ShiftPair<L, L::Priority1Zone, L::Priority1Channel>(view, changed);
        ShiftPair<L, L::Priority2Zone, L::Priority2Channel>(view, changed);
        ShiftPair<L, L::DesignatedZone, L::DesignatedChannel>(view, changed);
        return changed;
    }

    // Works in two passes. The first keeps every member except removed ones, giving valid members
    // their new positions and keeping invalid pairs, including (0, 0) gaps, as stored. The second
    // writes the kept list from member 1 and pads with (0, 0). For example, with channel 3 of zone
    // 1 deleted, (1,2),(1,3),(1,4) becomes (1,2),(1,3),(0,0).
    bool ScanMembers(const RecordView<ScanListLayout>& view) const {
        // Members are stored as a zone byte then a channel byte; member m sits at bytes 2m and
        // 2m+1, and this span is written in place.
        const auto members = view.BytesOf<ScanListLayout::ScanMembers>();
        std::vector<std::pair<std::uint8_t, std::uint8_t>> kept;
        for (int m = 0; m < ScanListLayout::kMemberCount; ++m) {
            std::uint8_t zone = members[2 * m];
            std::uint8_t channel = members[2 * m + 1];
            if (IsValid(zone, channel)) {
                const Destination where = shift_.Map({zone, channel});
                if (where.removed) continue;
                zone = static_cast<std::uint8_t>(where.to.zone);
                channel = static_cast<std::uint8_t>(where.to.channel);
            }
            kept.emplace_back(zone, channel);
        }
        bool changed = false;
        for (int m = 0; m < ScanListLayout::kMemberCount; ++m) {
            const auto pair = m < static_cast<int>(kept.size())
                                  ? kept[static_cast<std::size_t>(m)]
                                  : std::pair<std::uint8_t, std::uint8_t>{0, 0};
            if (members[2 * m] != pair.first || members[2 * m + 1] != pair.second) {
                members[2 * m] = pair.first;
                members[2 * m + 1] = pair.second;
                changed = true;
            }
        }
        return changed;
    }

    CodeplugImage& Image() const { return image_; }

private:
    CodeplugImage& image_;
    int zoneLimit_;
    const PositionShift& shift_;
};

// Scan lists are numbered from 1.
RecordView<ScanListLayout> ScanList(CodeplugImage& image, int list) {
    return RecordView<ScanListLayout>(image, ScanListLayout::Address(list));
}

}  // namespace

SectionSet ShiftReferencesAfterChannelDelete(CodeplugImage& image, int zoneLimit, int zone,
                                             int channel) {
    const ChannelDeleted shift(zone, channel);
    const Shifter shifter(image, zoneLimit, shift);
    SectionSet changed;
    changed.Add(shifter.EmergencyRevert<DigitalEmergencyLayout>(SectionId::DigitalEmergency));
    changed.Add(shifter.EmergencyRevert<AnalogEmergencyLayout>(SectionId::AnalogEmergency));
    bool scanChanged = false;
    // After a channel delete, every scan list has both its reference pairs and its members
    // processed, whether or not it is named.
    for (int list = 1; list <= ScanListLayout::kCount; ++list) {
        const auto view = ScanList(image, list);
        scanChanged |= shifter.ScanReferences(view);
        scanChanged |= shifter.ScanMembers(view);
    }
    if (scanChanged) changed.Add(SectionId::ScanLists);
    return changed;
}

SectionSet ShiftReferencesAfterZoneDelete(CodeplugImage& image, int zoneLimit, int zone) {
    const ZoneDeleted shift(zone);
    const Shifter shifter(image, zoneLimit, shift);
    SectionSet changed;
    changed.Add(shifter.EmergencyRevert<DigitalEmergencyLayout>(SectionId::DigitalEmergency));
    changed.Add(shifter.EmergencyRevert<AnalogEmergencyLayout>(SectionId::AnalogEmergency));
    bool scanChanged = false;
    // Reference pairs follow the delete in every scan list.
    for (int list = 1; list <= ScanListLayout::kCount; ++list) {
        scanChanged |= shifter.ScanReferences(ScanList(image, list));
    }
    // Members follow only in the leading run of named lists; the loop stops at the first list with
    // an empty name.
    for (int list = 1; list <= ScanListLayout::kCount; ++list) {
        const auto view = ScanList(image, list);
        if (view.Get<ScanListLayout::ScanListName>().empty()) break;
        scanChanged |= shifter.ScanMembers(view);
    }
    if (scanChanged) changed.Add(SectionId::ScanLists);
    return changed;
}

}  // namespace vorn
