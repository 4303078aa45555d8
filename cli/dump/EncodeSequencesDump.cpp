#include "cli/dump/SectionDumps.h"

#include "core/sections/sequence/EncodeSequenceRecord.h"

namespace vorn::cli {

// All 16 sequences; the type as its list position (0 DTMF, 1 5-tone) and the code as text.
Json DumpEncodeSequences(const CPcSoftwareDoc& document) {
    const auto& image = document.Image();
    Json sequences = Json::array();
    for (int sequence = 1; sequence <= EncodeSequenceLayout::kCount; ++sequence) {
        Json json;
        json["number"] = sequence;
        json["type"] = static_cast<int>(ReadSequenceKind(image, sequence));
        json["code"] = ReadSequenceCode(image, sequence);
        sequences.push_back(std::move(json));
    }
    return sequences;
}

}  // namespace vorn::cli
