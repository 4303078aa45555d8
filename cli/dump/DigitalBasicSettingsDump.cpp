/*
 * Builds the JSON for the digital basic settings from one record over a copy of the image. Hang
 * times and the wakeup preamble are looked up in the choice lists and given as the editor's text
 * or position. The permission switches become booleans. The radio ID and group call start ID come
 * straight from the record.
 */
#include "cli/dump/SectionDumps.h"

#include "core/sections/digital/BasicSettingsChoices.h"
#include "core/sections/digital/DigitalBasicSettings.h"

namespace vorn::cli {
namespace {

using L = DigitalBasicSettingsLayout;
namespace choice = basic_settings_choice;

// Hang times in seconds as the editor lists them ("2.5"); null for a value the list lacks.
template <class F>
Json HangTime(const DigitalBasicSettingsRecord& record) {
    // The field chosen by F is first turned into a list position, and HangTimeText formats that
    // position, so the text follows the list order rather than the raw stored value.
    const int index = choice::kHangTime.PositionOf(record.View().Get<F>());
    return index < 0 ? Json(nullptr) : Json(choice::HangTimeText(index));
}

// Any nonzero stored value counts as allowed, not only 1.
template <class F>
bool Allowed(const DigitalBasicSettingsRecord& record) {
    return record.View().Get<F>() != 0;
}

}  // namespace

Json DumpDigitalBasicSettings(const CPcSoftwareDoc& document) {
    CodeplugImage copy = document.Image();  // records write through their views
    const DigitalBasicSettingsRecord record(copy);
    // The preamble is reported as its position in the choice list, not as the stored frame count,
    // and is null when PositionOf finds no match.
    const int preamble =
        choice::kWakeupPreamble.PositionOf(record.View().Get<L::WakeupPreambleFrames>());
    Json json;
    json["radioId"] = record.RadioId();
    json["groupCallHangTime"] = HangTime<L::GroupCallHangTime>(record);
    json["privateCallHangTime"] = HangTime<L::PrivateCallHangTime>(record);
    json["mixedChannelHangTime"] = HangTime<L::MixedChannelHangTime>(record);
    json["allowGroupCall"] = Allowed<L::AllowGroupCall>(record);
    json["allowAllCall"] = Allowed<L::AllowAllCall>(record);
    json["remoteKillDecode"] = Allowed<L::RemoteKillDecode>(record);
    json["singleCallEnable"] = Allowed<L::SingleCallEnable>(record);
    json["wakeupPreambleFrames"] = preamble < 0 ? Json(nullptr) : Json(preamble);
    json["groupCallStartId"] = record.GroupCallStartId();
    return json;
}

}  // namespace vorn::cli
