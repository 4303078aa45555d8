/*
 * Builds the JSON for the option features from a record over a copy of the image. Switches become
 * booleans, with any nonzero stored value counted as on. Levels and most times are written as
 * stored, and the VOX hold time is written as tenths text.
 */
#include "cli/dump/SectionDumps.h"
#include "cli/dump/Tenths.h"
#include "core/sections/settings/OptionFeatures.h"

namespace vorn::cli {

Json DumpOptionFeatures(const CPcSoftwareDoc& document) {
    using L = OptionFeaturesLayout;
    CodeplugImage copy = document.Image();  // records write through their views
    const OptionFeatures record(copy);
    Json json;
    json["txIndicatorLamp"] = record.Get<L::TxLamp>() != 0;
    json["rxIndicatorLamp"] = record.Get<L::RxLamp>() != 0;
    json["whisper"] = record.Get<L::Whisper>() != 0;
    json["batterySave"] = record.Get<L::BatterySave>();
    json["squelchLevel"] = record.Get<L::SquelchLevel>();
    // The time-out itself comes through TotSeconds, while the pre-alert, rekey and reset fields
    // below are written as stored under their seconds names.
    json["totSeconds"] = record.TotSeconds();
    json["totPreAlertSeconds"] = record.Get<L::TotPreAlert>();
    json["totRekeySeconds"] = record.Get<L::TotRekey>();
    json["totResetSeconds"] = record.Get<L::TotReset>();
    json["voxEnable"] = record.Get<L::VoxEnable>() != 0;
    json["pttCancelsVox"] = record.Get<L::PttCancelsVox>() != 0;
    json["inhibitPttWhileReceiving"] = record.Get<L::InhibitPttWhileReceiving>() != 0;
    json["voxSensitivity"] = record.Get<L::VoxSensitivity>();
    // The stored value counts tenths of a second, so FormatTenths gives text such as "2.5" for 25.
    json["voxHoldTimeSeconds"] = FormatTenths(record.Get<L::VoxHoldTime>());
    json["informationText"] = record.InformationText();
    return json;
}

}  // namespace vorn::cli
