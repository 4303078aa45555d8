#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/record/RecordView.h"
#include "core/sections/sequence/EncodeSequenceLayout.h"

namespace vorn {

// What an encode sequence sends; the list position of the type choice ("IDS_DTMFSEQUENCE",
// "IDS_5TONESEQUENCE").
enum class SequenceKind { Dtmf = 0, FiveTone = 1 };

inline constexpr const char* kDtmfSequenceTextKey = "IDS_DTMFSEQUENCE";
inline constexpr const char* kFiveToneSequenceTextKey = "IDS_5TONESEQUENCE";
// Grid column headers: keys "0", "1", "2" of this language section.
inline constexpr const char* kEncodeSequenceGridSection = "EncodeSequence";

// Any stored type but 0 is a 5-tone sequence.
constexpr SequenceKind SequenceKindOf(std::uint32_t storedType) {
    return storedType == 0 ? SequenceKind::Dtmf : SequenceKind::FiveTone;
}

// Encode sequence n (1..16) of the working image.
class EncodeSequenceRecord {
public:
    static constexpr const char* kDefaultCode = "12345";

    EncodeSequenceRecord(CodeplugImage& image, int sequence);

    int Sequence() const { return sequence_; }
    SequenceKind Kind() const;
    // The code in the encoding of the sequence's kind.
    std::string Code() const;
    // How many characters the code editor takes for this kind: 20 for DTMF, 12 for 5-tone.
    std::size_t CodeLimit() const;
    // Whether the code editor takes this character.
    bool AcceptsCharacter(char c) const;

    // A committed code text, written in the sequence's encoding up to its first unknown
    // character. An empty text keeps the code (refused, no message).
    Outcome SetCode(std::string_view text) const;

    // Choosing the other kind resets the code to 12345 in the new kind's encoding and stores the
    // kind (0 or 1). Choosing the kind the sequence already has changes nothing, whatever
    // non-zero value a 5-tone sequence holds.
    Outcome ChangeKind(SequenceKind kind) const;

    // DTMF, code 12345: 05 21 43 F5 FF FF FF FF FF FF FF FF, type 00.
    void WriteDefaults() const;

private:
    void WriteCode(SequenceKind kind, std::string_view text) const;

    RecordView<EncodeSequenceLayout> view_;
    int sequence_;
};

// Reading one sequence from an image that is not to be changed.
SequenceKind ReadSequenceKind(const CodeplugImage& image, int sequence);
std::string ReadSequenceCode(const CodeplugImage& image, int sequence);

}  // namespace vorn
