/*
 * Turns every scan list in the image into one ordered JSON object. Plain fields are read through a
 * read-only record view. Channel slots are resolved through ReadScanReference and written as
 * {zone, channel}, or as null when the stored value is not a channel position. Choice and time
 * fields pass through the scan_choice helpers. The model's zone count bounds both the references
 * and the members.
 */
#include "cli/dump/SectionDumps.h"

#include "core/record/RecordView.h"
#include "core/sections/scan/ScanListChoices.h"
#include "core/sections/scan/ScanListOperations.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn::cli {
namespace {

using L = ScanListLayout;

// Key order is fixed by ordered_json, so "zone" always comes before "channel".
Json Channel(ChannelPosition position) {
    Json json;
    json["zone"] = position.zone;
    json["channel"] = position.channel;
    return json;
}

// IsChannelPosition decides, against the zone limit, whether the stored slot names a channel;
// anything else becomes JSON null rather than a number.
Json Reference(const CodeplugImage& image, int list, ScanChannelSlot slot, int zoneLimit) {
    const auto stored = ReadScanReference(image, list, slot);
    return IsChannelPosition(stored, zoneLimit) ? Channel(stored) : Json(nullptr);
}

// Any nonzero stored value reads as on, not only 1.
template <class F>
bool IsOn(const ConstRecordView<L>& record) {
    return record.Get<F>() != 0;
}

}  // namespace

// The existing lists; choices as list positions, times as the editor shows them, channel
// references as {zone, channel} or null.
Json DumpScanLists(const CPcSoftwareDoc& document) {
    // The image is only read here through ConstRecordView, so the document's own image is used
    // without a copy.
    const auto& image = document.Image();
    const int zoneLimit = document.App().ZoneCount();
    Json lists = Json::array();
    const int count = ScanListCount(image);
    // Lists are numbered from 1; a count of 0 gives an empty array.
    for (int list = 1; list <= count; ++list) {
        const ConstRecordView<L> record(image, L::Address(list));
        Json json;
        json["number"] = list;
        json["name"] = record.Get<L::ScanListName>();
        json["priorityType1"] = record.Get<L::PriorityType1>();
        json["priorityChannel1"] = Reference(image, list, ScanChannelSlot::Priority1, zoneLimit);
        json["priorityType2"] = record.Get<L::PriorityType2>();
        json["priorityChannel2"] = Reference(image, list, ScanChannelSlot::Priority2, zoneLimit);
        // The stored value is reported as its position in the revert-channel choice list, not as
        // the raw byte.
        json["revertChannel"] =
            scan_choice::kRevertChannel.PositionOf(record.Get<L::RevertChannel>());
        json["designatedChannel"] = Reference(image, list, ScanChannelSlot::Designated, zoneLimit);
        // The field value is cast to int before formatting.
        json["rxDwellTime"] =
            scan_choice::FormatDwellTime(static_cast<int>(record.Get<L::RxDwellTime>()));
        json["txDwellTime"] =
            scan_choice::FormatDwellTime(static_cast<int>(record.Get<L::TxDwellTime>()));
        json["scanBackTimeA"] = scan_choice::FormatScanBackTime(record.Get<L::ScanBackTimeA>());
        json["scanBackTimeB"] = scan_choice::FormatScanBackTime(record.Get<L::ScanBackTimeB>());
        json["talkback"] = IsOn<L::Talkback>(record);
        json["includeCurrentChannel"] = IsOn<L::IncludeCurrentChannel>(record);
        json["nuisanceDelete"] = IsOn<L::NuisanceDelete>(record);
        json["nuisanceReset"] = IsOn<L::NuisanceReset>(record);
        json["scanIndicator"] = IsOn<L::ScanIndicator>(record);
        Json members = Json::array();
        // ReadScanMembers applies the same zone limit as the references.
        for (const auto member : ReadScanMembers(image, list, zoneLimit)) {
            members.push_back(Channel(member));
        }
        json["members"] = std::move(members);
        lists.push_back(std::move(json));
    }
    return lists;
}

}  // namespace vorn::cli
