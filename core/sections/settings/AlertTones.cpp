/*
 * Reads and writes the alert-tone record through list positions, translating each stored code with
 * its choice list. Tone slots are 2-bit fields located by PlaceOfSlot, and the fixed volumes are
 * three consecutive bytes. WriteDefaults fills every field of the record for a new image.
 */
#include "core/sections/settings/AlertTones.h"

#include <algorithm>

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = AlertTonesLayout;

AlertTones::AlertTones(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

int AlertTones::SlotPosition(int slot) const {
    if (slot < 0 || slot >= L::kToneSlots) return 0;
    const auto place = L::PlaceOfSlot(slot);
    // For example, slot 10 packs to 11, which gives byte 2 and a shift of 6.
    return kToneSlot.PositionOf((Bytes()[place.byte] >> (2 * place.slotInByte)) & 0x3);
}

void AlertTones::SetSlotPosition(int slot, int position) const {
    if (slot < 0 || slot >= L::kToneSlots) return;
    const auto place = L::PlaceOfSlot(slot);
    const unsigned shift = 2 * place.slotInByte;
    std::uint8_t& byte = Bytes()[place.byte];
    // Only this slot's two bits are cleared and replaced, so neighbouring slots and the radio's
    // bits 4-5 of byte 2 keep their values.
    byte = static_cast<std::uint8_t>((byte & ~(0x3u << shift)) | kToneSlot.StoredAt(position)
                                                                     << shift);
}

std::uint8_t* AlertTones::FixedVolumeByte(int index) const {
    if (index < 0 || index >= kFixedVolumes) return nullptr;
    // The voice, alert-tone and side-tone volumes lie one byte apart, starting at the voice
    // volume's offset.
    return &Bytes()[L::FixedVoiceVolume::kOffset + static_cast<std::size_t>(index)];
}

int AlertTones::FixedVolumePosition(int index) const {
    const std::uint8_t* byte = FixedVolumeByte(index);
    // An index outside 0..2 reads as no selection, and the setter then writes nothing.
    return byte ? kFixedVolume.PositionOf(*byte) : Choice::kNoPosition;
}

void AlertTones::SetFixedVolumePosition(int index, int position) const {
    if (std::uint8_t* byte = FixedVolumeByte(index)) {
        *byte = kFixedVolume.StoredAt(position);
    }
}

int AlertTones::AnnounceLanguagePosition() const {
    return kAnnounceLanguage.PositionOf(Get<L::AnnounceLanguage>());
}

void AlertTones::SetAnnounceLanguagePosition(int position) const {
    Set<L::AnnounceLanguage>(kAnnounceLanguage.StoredAt(position));
}

void AlertTones::WriteDefaults(CPcSoftwareDoc& document) {
    const AlertTones tones(document.Image());
    const int normal = kToneSlot.DefaultPosition();
    for (int slot = 0; slot < L::kToneSlots; ++slot) tones.SetSlotPosition(slot, normal);
    tones.Set<L::AlertToneEnable>(kAlertToneEnable.DefaultStored());
    tones.Set<L::VoiceVolumeFixed>(kVoiceVolumeFixed.DefaultStored());
    const int level = kFixedVolume.DefaultPosition();
    for (int index = 0; index < kFixedVolumes; ++index) tones.SetFixedVolumePosition(index, level);
    const AppState& app = document.App();
    // A model without the language choice stores off (0xFF). Otherwise, a configured interface
    // language of "chinese" stores Chinese, and any other language stores English.
    if (!HasAnnounceLanguage(app.ModelName())) {
        tones.Set<L::AnnounceLanguage>(kAnnounceLanguage.DefaultStored());
    } else {
        tones.Set<L::AnnounceLanguage>(app.Config().Language() == "chinese" ? kAnnounceChinese
                                                                            : kAnnounceEnglish);
    }
}

}  // namespace vorn
