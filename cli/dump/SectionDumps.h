#pragma once

#include <nlohmann/json.hpp>

#include "core/PcSoftwareDoc.h"

namespace vorn::cli {

// Each section of the codeplug as JSON, fields by readable names and values as the editors show
// them: frequencies "438.006250", tones "67.0" / "D023N" / null, IDs as seven digits, names as
// text, references as numbers with null for none, lists as arrays. Key order is fixed, so two dumps
// of the same image are identical.
//
// The section record classes reach the image through writable views, so a dump that reads through
// them works on a copy of the image (or document) and cannot change the one it shows.
using Json = nlohmann::ordered_json;

Json DumpRadioInformation(const CPcSoftwareDoc& document);
Json DumpZonesAndChannels(const CPcSoftwareDoc& document);
Json DumpContacts(const CPcSoftwareDoc& document);
Json DumpReceiveGroups(const CPcSoftwareDoc& document);
Json DumpDigitalBasicSettings(const CPcSoftwareDoc& document);
Json DumpScanLists(const CPcSoftwareDoc& document);
Json DumpDigitalEmergency(const CPcSoftwareDoc& document);
Json DumpAnalogEmergency(const CPcSoftwareDoc& document);
Json DumpEncodeSequences(const CPcSoftwareDoc& document);
Json DumpOptionFeatures(const CPcSoftwareDoc& document);
Json DumpProgrammableKeys(const CPcSoftwareDoc& document);
Json DumpAlertTones(const CPcSoftwareDoc& document);
Json DumpDisplayControl(const CPcSoftwareDoc& document);
Json DumpEncryptionKeys(const CPcSoftwareDoc& document);
Json DumpQuickTexts(const CPcSoftwareDoc& document);
Json DumpFiveToneSystem(const CPcSoftwareDoc& document);
Json DumpDtmfSystem(const CPcSoftwareDoc& document);

}  // namespace vorn::cli
