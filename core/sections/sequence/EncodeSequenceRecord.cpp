/*
 * Reads and edits one encode sequence record. Its type byte picks DTMF or 5-tone, and that kind
 * decides which SequenceCode codec reads, writes, limits and checks the code bytes. Free functions
 * read from a const image, and the record works through a held view. Changing the kind replaces
 * the code with the default in the new encoding, so the old code is lost rather than converted.
 */
#include "core/sections/sequence/EncodeSequenceRecord.h"

#include "core/sections/sequence/SequenceCode.h"

namespace vorn {

using L = EncodeSequenceLayout;

SequenceKind ReadSequenceKind(const CodeplugImage& image, int sequence) {
    return SequenceKindOf(ConstRecordView<L>(image, L::Address(sequence)).Get<L::Type>());
}

std::string ReadSequenceCode(const CodeplugImage& image, int sequence) {
    const auto code = ConstRecordView<L>(image, L::Address(sequence)).BytesOf<L::Code>();
    // The kind is read from the type byte first, because the same code bytes decode differently
    // per kind.
    return ReadSequenceKind(image, sequence) == SequenceKind::Dtmf ? ReadDtmfCode(code)
                                                                   : ReadFiveToneCode(code);
}

EncodeSequenceRecord::EncodeSequenceRecord(CodeplugImage& image, int sequence)
    : view_(image, L::Address(sequence)), sequence_(sequence) {}

SequenceKind EncodeSequenceRecord::Kind() const {
    return SequenceKindOf(view_.Get<L::Type>());
}

std::string EncodeSequenceRecord::Code() const {
    const auto code = view_.BytesOf<L::Code>();
    return Kind() == SequenceKind::Dtmf ? ReadDtmfCode(code) : ReadFiveToneCode(code);
}

std::size_t EncodeSequenceRecord::CodeLimit() const {
    return Kind() == SequenceKind::Dtmf ? kDtmfCodeDigits : kFiveToneCodeTones;
}

bool EncodeSequenceRecord::AcceptsCharacter(char c) const {
    return Kind() == SequenceKind::Dtmf ? IsDtmfCodeCharacter(c) : IsFiveToneCodeCharacter(c);
}

Outcome EncodeSequenceRecord::SetCode(std::string_view text) const {
    // Empty text keeps the old code and reports nothing changed.
    if (text.empty()) return Outcome::Ignored();
    WriteCode(Kind(), text);
    return Outcome::Done({SectionId::EncodeSequences});
}

Outcome EncodeSequenceRecord::ChangeKind(SequenceKind kind) const {
    // The same kind is done with no section marked changed, and the code stays as it is.
    if (kind == Kind()) return Outcome::Done();
    // The default code is written in the new kind's encoding, which WriteCode takes explicitly,
    // before the type byte is switched.
    WriteCode(kind, kDefaultCode);
    view_.Set<L::Type>(static_cast<std::uint32_t>(kind));
    return Outcome::Done({SectionId::EncodeSequences});
}

void EncodeSequenceRecord::WriteDefaults() const {
    WriteCode(SequenceKind::Dtmf, kDefaultCode);
    view_.Set<L::Type>(static_cast<std::uint32_t>(SequenceKind::Dtmf));
}

// The kind is passed in rather than read from the record, so a code can be written in an encoding
// the type byte does not yet hold.
void EncodeSequenceRecord::WriteCode(SequenceKind kind, std::string_view text) const {
    const auto code = view_.BytesOf<L::Code>();
    if (kind == SequenceKind::Dtmf) {
        WriteDtmfCode(text, code);
    } else {
        WriteFiveToneCode(text, code);
    }
}

}  // namespace vorn
