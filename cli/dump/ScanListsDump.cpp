#include "cli/dump/SectionDumps.h"

#include "core/sections/scan/RecordReader.h"
#include "core/sections/scan/ScanListChoices.h"
#include "core/sections/scan/ScanListOperations.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn::cli {
namespace {

using L = ScanListLayout;

Json Channel(ChannelPosition position) {
    Json json;
    json["zone"] = position.zone;
    json["channel"] = position.channel;
    return json;
}

Json Reference(const CodeplugImage& image, int list, ScanChannelSlot slot, int zoneLimit) {
    const auto stored = ReadScanReference(image, list, slot);
    return IsChannelPosition(stored, zoneLimit) ? Channel(stored) : Json(nullptr);
}

template <class F>
bool IsOn(const CodeplugImage& image, std::size_t at) {
    return ReadField<F>(image, at) != 0;
}

}  // namespace

// The existing lists; choices as list positions, times as the editor shows them, channel
// references as {zone, channel} or null.
Json DumpScanLists(const CPcSoftwareDoc& document) {
    const auto& image = document.Image();
    const int zoneLimit = document.App().ZoneCount();
    Json lists = Json::array();
    const int count = ScanListCount(image);
    for (int list = 1; list <= count; ++list) {
        const auto at = L::Address(list);
        Json json;
        json["number"] = list;
        json["name"] = ReadField<L::ScanListName>(image, at);
        json["priorityType1"] = ReadField<L::PriorityType1>(image, at);
        json["priorityChannel1"] = Reference(image, list, ScanChannelSlot::Priority1, zoneLimit);
        json["priorityType2"] = ReadField<L::PriorityType2>(image, at);
        json["priorityChannel2"] = Reference(image, list, ScanChannelSlot::Priority2, zoneLimit);
        json["revertChannel"] =
            scan_choice::RevertChannelPosition(ReadField<L::RevertChannel>(image, at));
        json["designatedChannel"] = Reference(image, list, ScanChannelSlot::Designated, zoneLimit);
        json["rxDwellTime"] =
            scan_choice::FormatDwellTime(static_cast<int>(ReadField<L::RxDwellTime>(image, at)));
        json["txDwellTime"] =
            scan_choice::FormatDwellTime(static_cast<int>(ReadField<L::TxDwellTime>(image, at)));
        json["scanBackTimeA"] =
            scan_choice::FormatScanBackTime(ReadField<L::ScanBackTimeA>(image, at));
        json["scanBackTimeB"] =
            scan_choice::FormatScanBackTime(ReadField<L::ScanBackTimeB>(image, at));
        json["talkback"] = IsOn<L::Talkback>(image, at);
        json["includeCurrentChannel"] = IsOn<L::IncludeCurrentChannel>(image, at);
        json["nuisanceDelete"] = IsOn<L::NuisanceDelete>(image, at);
        json["nuisanceReset"] = IsOn<L::NuisanceReset>(image, at);
        json["scanIndicator"] = IsOn<L::ScanIndicator>(image, at);
        Json members = Json::array();
        for (const auto member : ReadScanMembers(image, list, zoneLimit)) {
            members.push_back(Channel(member));
        }
        json["members"] = std::move(members);
        lists.push_back(std::move(json));
    }
    return lists;
}

}  // namespace vorn::cli
