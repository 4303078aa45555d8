/*
 * Reads and writes the 5-tone system record through RecordView field access, plus two pairs of
 * little-endian 16-bit words reached by tone index. WordOf turns a tone index into a byte pointer,
 * or null for an index other than 0 or 1. ReadWord and WriteWord treat null as reading 0 and
 * writing nothing, so a bad index never touches the image. Durations and the pre-carrier time are
 * scaled by 10 between milliseconds and stored units.
 */
#include "core/sections/settings/FiveToneSystem.h"

#include <algorithm>

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = FiveToneSystemLayout;

namespace {

int ReadWord(const std::uint8_t* word) {
    // Low byte first: bytes 0x10, 0x27 read as 0x2710, which is 10000.
    return word ? word[0] | word[1] << 8 : 0;
}

void WriteWord(std::uint8_t* word, int value) {
    if (!word) return;
    // Clamping keeps the value within one word, so 70000 is stored as 0xFFFF and a negative value
    // as 0.
    const int stored = std::clamp(value, 0, 0xFFFF);
    word[0] = static_cast<std::uint8_t>(stored & 0xFF);
    word[1] = static_cast<std::uint8_t>(stored >> 8);
}

}  // namespace

FiveToneSystem::FiveToneSystem(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

std::uint8_t* FiveToneSystem::WordOf(std::size_t firstOffset, int tone) const {
    if (tone < 0 || tone > 1) return nullptr;
    // The second tone's word sits two bytes after the first, so tone 1 of the frequency reaches
    // offset 0x05 from the 0x03 base.
    return Bytes().data() + firstOffset + 2 * static_cast<std::size_t>(tone);
}

int FiveToneSystem::ToneFrequency(int tone) const {
    return ReadWord(WordOf(L::Tone1Frequency::kOffset, tone));
}
void FiveToneSystem::SetToneFrequency(int tone, int tenthsOfHertz) const {
    WriteWord(WordOf(L::Tone1Frequency::kOffset, tone), tenthsOfHertz);
}
int FiveToneSystem::ToneDurationMs(int tone) const {
    return ReadWord(WordOf(L::Tone1Duration::kOffset, tone)) * 10;
}
void FiveToneSystem::SetToneDurationMs(int tone, int milliseconds) const {
    // Integer division drops the remainder: 105 ms stores 10 and reads back as 100 ms.
    WriteWord(WordOf(L::Tone1Duration::kOffset, tone), milliseconds / 10);
}
int FiveToneSystem::PreCarrierTimeMs() const {
    return static_cast<int>(Get<L::PreCarrierTime>()) * 10;
}
void FiveToneSystem::SetPreCarrierTimeMs(int milliseconds) const {
    // Stored in 10 ms units within one byte, so anything above 2550 ms stores 255.
    Set<L::PreCarrierTime>(static_cast<std::uint32_t>(std::clamp(milliseconds / 10, 0, 255)));
}

void FiveToneSystem::WriteDefaults(CPcSoftwareDoc& document) {
    const FiveToneSystem record(document.Image());
    record.Set<L::System>(kFiveToneSystemChoice.DefaultStored());
    record.Set<L::GroupCallTone>(kGroupCallToneChoice.DefaultStored());
    record.Set<L::RepeatTone>(kRepeatToneChoice.DefaultStored());
    record.SetToneFrequency(0, 27000);
    record.SetToneFrequency(1, 29000);
    record.SetToneDurationMs(0, 100);
    record.SetToneDurationMs(1, 100);
    record.SetPreCarrierTimeMs(10);
}

}  // namespace vorn
