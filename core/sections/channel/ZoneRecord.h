/*
 * Wraps one zone record of the working image in a RecordView for typed access to its name,
 * creation flag and 16 member bytes. Each accessor reads or writes the image at once, so the
 * setters are const and nothing is cached except the zone number.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/channel/ZoneLayout.h"

namespace vorn {

// Zone z (1..16) in the working image: its name, its creation flag and its member bytes.
class ZoneRecord {
public:
    ZoneRecord(CodeplugImage& image, int zone)
        : view_(image, ZoneLayout::Address(zone)), zone_(zone) {}

    int Zone() const { return zone_; }
    const RecordView<ZoneLayout>& View() const { return view_; }

    std::string Name() const { return view_.Get<ZoneLayout::ZoneName>(); }
    void SetName(std::string_view name) const { view_.Set<ZoneLayout::ZoneName>(name); }
    bool Exists() const { return !Name().empty(); }

    int Flag() const { return static_cast<int>(view_.Get<ZoneLayout::ZoneFlag>()); }
    void SetFlag(int value) const {
        view_.Set<ZoneLayout::ZoneFlag>(static_cast<std::uint32_t>(value));
    }

    // Member byte of channel position k (1..16).
    int Member(int position) const {
        // Position is not checked; it must lie in 1..16 for the index to stay inside the 16-byte
        // member field.
        return view_.BytesOf<ZoneLayout::ZoneMembers>()[position - 1];
    }
    void SetMember(int position, int value) const {
        view_.BytesOf<ZoneLayout::ZoneMembers>()[position - 1] = static_cast<std::uint8_t>(value);
    }

private:
    RecordView<ZoneLayout> view_;
    int zone_;
};

}  // namespace vorn
