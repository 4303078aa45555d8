/*
 * Maps key slots to key-function list positions and back. SlotByte finds each slot's byte through
 * the layout's slot offset, which puts slot 6 at 0x08. It gives null for slots outside 0..7, so
 * reads of such slots return 0 and writes are skipped.
 */
#include "core/sections/settings/ProgrammableKeys.h"

#include <algorithm>

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = ProgrammableKeysLayout;

ProgrammableKeys::ProgrammableKeys(CodeplugImage& image) : RecordView<L>(image, L::Address()) {}

std::uint8_t* ProgrammableKeys::SlotByte(int slot) const {
    if (slot < 0 || slot >= L::kSlots) return nullptr;
    return Bytes().data() + L::SlotOffset(slot);
}

int ProgrammableKeys::SlotPosition(int slot) const {
    const std::uint8_t* byte = SlotByte(slot);
    // kKeyFunction turns the stored code into a list position, so an aliased code reads as its
    // nearest offered code and an unknown byte reads as no function.
    return byte ? kKeyFunction.PositionOf(*byte) : 0;
}

void ProgrammableKeys::SetSlotPosition(int slot, int position) const {
    if (std::uint8_t* byte = SlotByte(slot)) *byte = kKeyFunction.StoredAt(position);
}

int ProgrammableKeys::LongPressTimeMs() const {
    return static_cast<int>(Get<L::LongPressTime>()) * 100;
}

void ProgrammableKeys::SetLongPressTimeMs(int milliseconds) const {
    // Stored in 100 ms units within a byte: 2050 ms stores 20, and anything above 25500 ms stores
    // 255.
    Set<L::LongPressTime>(static_cast<std::uint32_t>(std::clamp(milliseconds / 100, 0, 255)));
}

void ProgrammableKeys::WriteDefaults(CPcSoftwareDoc& document) {
    const ProgrammableKeys keys(document.Image());
    // The top key short press gets no function, side keys 1 and 2 monitor and scan, and every
    // later slot none. The 2000 ms long-press time stores 20.
    const int none = kKeyFunction.DefaultPosition();
    keys.SetSlotPosition(0, none);
    keys.SetSlotPosition(1, kKeyFunction.PositionOf(kMonitorKeyFunction));
    keys.SetSlotPosition(2, kKeyFunction.PositionOf(kScanKeyFunction));
    for (int slot = 3; slot < L::kSlots; ++slot) keys.SetSlotPosition(slot, none);
    keys.SetLongPressTimeMs(2000);
}

}  // namespace vorn
