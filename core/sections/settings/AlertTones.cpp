#include "core/sections/settings/AlertTones.h"

#include <algorithm>

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = AlertTonesLayout;

AlertTones::AlertTones(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

int AlertTones::SlotPosition(int slot) const {
    if (slot < 0 || slot >= L::kToneSlots) return 0;
    const auto place = L::PlaceOfSlot(slot);
    return ToneSlotPosition((Bytes()[place.byte] >> (2 * place.slotInByte)) & 0x3);
}

void AlertTones::SetSlotPosition(int slot, int position) const {
    if (slot < 0 || slot >= L::kToneSlots) return;
    const auto place = L::PlaceOfSlot(slot);
    const unsigned shift = 2 * place.slotInByte;
    std::uint8_t& byte = Bytes()[place.byte];
    byte = static_cast<std::uint8_t>((byte & ~(0x3u << shift)) | ToneSlotValue(position) << shift);
}

std::uint8_t* AlertTones::FixedVolumeByte(int index) const {
    if (index < 0 || index >= kFixedVolumes) return nullptr;
    return &Bytes()[L::FixedVoiceVolume::kOffset + static_cast<std::size_t>(index)];
}

int AlertTones::FixedVolumePosition(int index) const {
    const std::uint8_t* byte = FixedVolumeByte(index);
    return byte ? *byte - 1 : -1;
}

void AlertTones::SetFixedVolumePosition(int index, int position) const {
    if (std::uint8_t* byte = FixedVolumeByte(index)) {
        *byte = static_cast<std::uint8_t>(std::clamp(position, 0, kLevels - 1) + 1);
    }
}

int AlertTones::AnnounceLanguagePosition() const {
    return vorn::AnnounceLanguagePosition(Get<L::AnnounceLanguage>());
}

void AlertTones::SetAnnounceLanguagePosition(int position) const {
    Set<L::AnnounceLanguage>(AnnounceLanguageValue(position));
}

void AlertTones::WriteDefaults(CPcSoftwareDoc& document) {
    const AlertTones tones(document.Image());
    for (int slot = 0; slot < L::kToneSlots; ++slot) tones.SetSlotPosition(slot, 2);
    tones.Set<L::AlertToneEnable>(1);
    tones.Set<L::VoiceVolumeFixed>(0);
    for (int index = 0; index < kFixedVolumes; ++index) tones.SetFixedVolumePosition(index, 4);
    const AppState& app = document.App();
    if (app.ModelName() == "RM350") {
        tones.Set<L::AnnounceLanguage>(0xFF);
    } else {
        tones.Set<L::AnnounceLanguage>(app.Config().Language() == "chinese" ? 0x00 : 0x01);
    }
}

}  // namespace vorn
