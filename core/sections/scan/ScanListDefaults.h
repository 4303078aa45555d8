#pragma once

namespace vorn {

class CPcSoftwareDoc;

// A new document's scan lists: list 1, "Scan 1", with the list defaults and zone 1 channel 1 as
// its only member. The other lists stay erased.
void WriteScanListDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
