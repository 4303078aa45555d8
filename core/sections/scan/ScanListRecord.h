#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/scan/ChannelPosition.h"
#include "core/sections/scan/ScanListLayout.h"

namespace vorn {

// The three channel references of a scan list.
enum class ScanChannelSlot { Priority1, Priority2, Designated };

inline constexpr bool IsScanList(int list) {
    return list >= 1 && list <= ScanListLayout::kCount;
}

// Whether a (zone, channel) pair names a channel position: zone 1..zoneLimit, channel 1..16.
bool IsChannelPosition(ChannelPosition position, int zoneLimit);

// Reading without a record object, for an image that is not to be changed: member slot 0..15 as
// stored, the members (valid pairs in slot order), and a channel reference as stored.
ChannelPosition ReadScanMemberSlot(const CodeplugImage& image, int list, int slot);
std::vector<ChannelPosition> ReadScanMembers(const CodeplugImage& image, int list, int zoneLimit);
ChannelPosition ReadScanReference(const CodeplugImage& image, int list, ScanChannelSlot slot);

// Scan list s (1..16) in the working image. Plain fields are read and written through
// Get<ScanListLayout::X>() and Set<ScanListLayout::X>(value); the accessors below carry the rules
// of the member pairs, the channel references and the revert channel choice.
class ScanListRecord : public RecordView<ScanListLayout> {
public:
    ScanListRecord(CodeplugImage& image, int list);

    int List() const { return list_; }
    const RecordView<ScanListLayout>& View() const { return *this; }

    std::string Name() const { return Get<ScanListLayout::ScanListName>(); }
    void SetName(std::string_view name) const { Set<ScanListLayout::ScanListName>(name); }
    bool Exists() const { return !Name().empty(); }

    // Member slot 0..15 as stored, valid or not.
    ChannelPosition MemberSlot(int slot) const;
    void SetMemberSlot(int slot, ChannelPosition position) const;
    // The members: the valid pairs in slot order.
    std::vector<ChannelPosition> Members(int zoneLimit) const;

    // A channel reference as stored, and as read: (0, 0) when it names no channel position.
    ChannelPosition StoredReference(ScanChannelSlot slot) const;
    ChannelPosition Reference(ScanChannelSlot slot, int zoneLimit) const;
    void SetReference(ScanChannelSlot slot, ChannelPosition position) const;

    // Position in the "RevertChannel" list (ScanListChoices.h).
    int RevertChannelPosition() const;
    void SetRevertChannelPosition(int position) const;

    // FillScanListDefaults: every field but the name from the factory defaults; no members and
    // the three channel references at zone 1, channel 1.
    void WriteDefaults() const;

private:
    CodeplugImage& image_;
    int list_;
};

}  // namespace vorn
