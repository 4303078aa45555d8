/*
 * Writes the DTMF system record's defaults for a new image. The times go through SetTimeMs, so 100
 * ms stores 10 and 30 ms stores 3, and a D code of 0 means none.
 */
#include "core/sections/settings/DtmfSystem.h"

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = DtmfSystemLayout;

DtmfSystem::DtmfSystem(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

void DtmfSystem::WriteDefaults(CPcSoftwareDoc& document) {
    const DtmfSystem record(document.Image());
    record.SetTimeMs<L::FirstDigitTime>(100);
    record.SetTimeMs<L::FirstDigitDelay>(100);
    record.SetTimeMs<L::DigitInterval>(30);
    record.SetTimeMs<L::DigitDuration>(30);
    record.Set<L::DCode>(0);
}

}  // namespace vorn
