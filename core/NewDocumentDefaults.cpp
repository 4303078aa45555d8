/*
 * Writes the factory contents of a new codeplug image, section by section. A fixed table pairs
 * each section's name with a function that writes that section's defaults into the document's
 * working image, and the document runs the table from first to last. The entries' order therefore
 * decides which bytes win where sections overlap. Only the radio information and fixed code table
 * writers are defined here.
 */
#include "core/NewDocumentDefaults.h"

#include "core/FixedCodeTable.h"
#include "core/PcSoftwareDoc.h"
#include "core/sections/channel/ChannelDefaults.h"
#include "core/sections/contact/ContactDefaults.h"
#include "core/sections/digital/DigitalBasicSettings.h"
#include "core/sections/emergency/EmergencyDefaults.h"
#include "core/sections/scan/ScanListDefaults.h"
#include "core/sections/sequence/EncodeSequenceDefaults.h"
#include "core/sections/settings/AlertTones.h"
#include "core/sections/settings/DisplayControl.h"
#include "core/sections/settings/DtmfSystem.h"
#include "core/sections/settings/EncryptionKeys.h"
#include "core/sections/settings/FiveToneSystem.h"
#include "core/sections/settings/OptionFeatures.h"
#include "core/sections/settings/ProgrammableKeys.h"
#include "core/sections/settings/QuickTexts.h"

namespace vorn {
namespace {

// Takes the model name from the application's configuration and stores fixed texts for the other
// information fields. Each setter keeps only what its field's format allows.
void WriteRadioInformation(CPcSoftwareDoc& document) {
    document.SetModelName(document.App().Config().Model());
    document.SetProgrammingTime("20130803070707");
    document.SetPcSoftwareVersion("0112");
    document.SetHardwareVersion("0100");
    document.SetSerialNumber("012345678901234");
    // This is a reference into the working image, so the four bytes below land in the document
    // itself, after the setters above have written theirs.
    auto& image = document.Image();
    image[0x37] = 0x55;
    image[0x39] = 0x55;
    image[0x38] = 0xAA;
    image[0x3A] = 0xAA;
}

void WriteFixedCodes(CPcSoftwareDoc& document) {
    WriteFixedCodeTable(document.Image());
}

}  // namespace

const std::vector<SectionDefaults>& NewDocumentSections() {
    // Built once on first use and shared by every later call. Radio information is written first
    // and display control last.
    static const std::vector<SectionDefaults> sections = {
        {"radio information", WriteRadioInformation},
        {"fixed code table", WriteFixedCodes},
        {"programmable keys", ProgrammableKeys::WriteDefaults},
        {"alert tones", AlertTones::WriteDefaults},
        {"option features", OptionFeatures::WriteDefaults},
        {"digital basic settings", WriteDigitalBasicSettingsDefaults},
        {"scan lists", WriteScanListDefaults},
        {"digital emergency", WriteDigitalEmergencyDefaults},
        {"contacts", WriteContactDefaults},
        {"receive group lists", WriteReceiveGroupDefaults},
        {"encryption keys", EncryptionKeys::WriteDefaults},
        {"zones and channels", WriteZonesAndChannelsDefaults},
        {"5-tone system", FiveToneSystem::WriteDefaults},
        {"DTMF system", DtmfSystem::WriteDefaults},
        {"analog emergency", WriteAnalogEmergencyDefaults},
        {"encode sequences", WriteEncodeSequenceDefaults},
        {"quick text messages", QuickTexts::WriteDefaults},
        {"display control", DisplayControl::WriteDefaults},
    };
    return sections;
}

}  // namespace vorn
