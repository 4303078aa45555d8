/*
 * Wraps the option record and, through a second view, the embedded-information text. It converts
 * the transmit time-out between seconds and its stored units of five seconds.
 */
#include "core/sections/settings/OptionFeatures.h"

#include <algorithm>

#include "core/PcSoftwareDoc.h"

namespace vorn {

using L = OptionFeaturesLayout;

OptionFeatures::OptionFeatures(CodeplugImage& image)
    : RecordView<L>(image, L::Address()), information_(image, InformationTextLayout::Address()) {}

int OptionFeatures::TotSeconds() const {
    return static_cast<int>(Get<L::Tot>()) * 5;
}

void OptionFeatures::SetTotSeconds(int seconds) const {
    // Seconds are divided down and clamped to a byte: 62 stores 12 and reads back as 60, and
    // anything above 1275 stores 255.
    Set<L::Tot>(static_cast<std::uint32_t>(std::clamp(seconds / 5, 0, 255)));
}

bool OptionFeatures::VoxFieldsEnabled() const {
    // Any nonzero value of the VoxEnable field counts as enabled.
    return Get<L::VoxEnable>() != 0;
}

std::string OptionFeatures::InformationText() const {
    return information_.Get<InformationTextLayout::Text>();
}

void OptionFeatures::SetInformationText(std::string_view text) const {
    information_.Set<InformationTextLayout::Text>(text);
}

// Sets only option record fields; the information text is left as it is in the image.
void OptionFeatures::WriteDefaults(CPcSoftwareDoc& document) {
    const OptionFeatures record(document.Image());
    record.Set<L::TxLamp>(1);
    record.Set<L::RxLamp>(1);
    record.Set<L::BatterySave>(kBatterySave.DefaultStored());
    record.Set<L::Whisper>(0);
    record.SetTotSeconds(60);
    record.Set<L::TotPreAlert>(0);
    record.Set<L::TotRekey>(0);
    record.Set<L::TotReset>(0);
    record.Set<L::SquelchLevel>(3);
    record.Set<L::VoxEnable>(0);
    record.Set<L::PttCancelsVox>(0);
    record.Set<L::InhibitPttWhileReceiving>(1);
    record.Set<L::VoxSensitivity>(5);
    record.Set<L::VoxHoldTime>(1);
}

}  // namespace vorn
