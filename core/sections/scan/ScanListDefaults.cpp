/*
 * Fills scan list 1 of a new document with a name, the list defaults and one member. The defaults
 * must come first, because they blank every member slot.
 */
#include "core/sections/scan/ScanListDefaults.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn {

void WriteScanListDefaults(CPcSoftwareDoc& document) {
    const ScanListRecord list(document.Image(), 1);
    list.SetName("Scan 1");
    list.WriteDefaults();
    list.SetMemberSlot(0, {1, 1});
}

}  // namespace vorn
