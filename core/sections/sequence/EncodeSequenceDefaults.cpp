/*
 * Resets every encode sequence record, 1 through EncodeSequenceLayout::kCount, through
 * EncodeSequenceRecord::WriteDefaults, which writes the code before the type.
 */
#include "core/sections/sequence/EncodeSequenceDefaults.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/sequence/EncodeSequenceRecord.h"

namespace vorn {

void WriteEncodeSequenceDefaults(CPcSoftwareDoc& document) {
    for (int sequence = 1; sequence <= EncodeSequenceLayout::kCount; ++sequence) {
        EncodeSequenceRecord(document.Image(), sequence).WriteDefaults();
    }
}

}  // namespace vorn
