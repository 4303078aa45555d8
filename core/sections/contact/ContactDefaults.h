#pragma once

namespace vorn {

class CPcSoftwareDoc;

// New-document steps: contact 1 ("Contact 1", ID 1000001) and receive group list 1 ("Group 1"
// with contact 1 as its one member). Every other record keeps its erased bytes.
void WriteContactDefaults(CPcSoftwareDoc& document);
void WriteReceiveGroupDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
