#include "core/NewDocumentDefaults.h"

#include "core/FixedCodeTable.h"
#include "core/PcSoftwareDoc.h"

namespace vorn {
namespace {

void WriteRadioInformation(CPcSoftwareDoc& document) {
    document.SetModelName(document.App().Config().Model());
    document.SetProgrammingTime("20130803070707");
    document.SetPcSoftwareVersion("0112");
    document.SetHardwareVersion("0100");
    document.SetSerialNumber("012345678901234");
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
    static const std::vector<SectionDefaults> sections = {
        {"radio information", WriteRadioInformation}, {"fixed code table", WriteFixedCodes},
        // programmable keys
        // alert tones
        // option features
        // digital basic settings
        // scan lists
        // digital emergency
        // contacts
        // receive group lists
        // encryption keys
        // zones and channels
        // 5-tone system
        // DTMF system
        // analog emergency
        // encode sequences
        // quick text messages
        // display control
    };
    return sections;
}

}  // namespace vorn
