/*
 * New-document steps that write the default digital and analog emergency records into the
 * document's image. The digital record is built with the application's zone count.
 */
#include "core/sections/emergency/EmergencyDefaults.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/emergency/AnalogEmergencyRecord.h"
#include "core/sections/emergency/DigitalEmergencyRecord.h"

namespace vorn {

void WriteDigitalEmergencyDefaults(CPcSoftwareDoc& document) {
    DigitalEmergencyRecord(document.Image(), document.App().ZoneCount()).WriteDefaults();
}

void WriteAnalogEmergencyDefaults(CPcSoftwareDoc& document) {
    AnalogEmergencyRecord(document.Image()).WriteDefaults();
}

}  // namespace vorn
