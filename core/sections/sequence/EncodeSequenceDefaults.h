#pragma once

namespace vorn {

class CPcSoftwareDoc;

// A new document's 16 encode sequences: each a DTMF sequence with the code 12345.
void WriteEncodeSequenceDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
