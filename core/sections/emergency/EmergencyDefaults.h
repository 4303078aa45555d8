#pragma once

namespace vorn {

class CPcSoftwareDoc;

// A new document's digital and analog emergency records.
void WriteDigitalEmergencyDefaults(CPcSoftwareDoc& document);
void WriteAnalogEmergencyDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
