#pragma once

#include <cstddef>

namespace vorn::image_map {

// Where each section of the codeplug image lies. Numbered records are 1-based; each section's
// record code computes record n from its base and stride.
inline constexpr std::size_t kRadioInfo = 0x0000;
inline constexpr std::size_t kRadioInfoSize = 0x70;
inline constexpr std::size_t kInformationText = 0x0070;
inline constexpr std::size_t kCalibrationBegin = 0x0100;  // never written to the radio
inline constexpr std::size_t kCalibrationEnd = 0x0280;
inline constexpr std::size_t kZones = 0x0280;     // zone z at 0x0250 + 0x30 * z
inline constexpr std::size_t kChannels = 0x0580;  // 0x0140 + (16 * z + c) * 0x40
inline constexpr std::size_t kFixedCodeTable = 0x4580;
inline constexpr std::size_t kProgrammableKeys = 0x4640;
inline constexpr std::size_t kAlertTones = 0x4650;
inline constexpr std::size_t kOptionFeatures = 0x4660;
inline constexpr std::size_t kScanLists = 0x4690;  // list s at 0x4638 + 0x58 * s
inline constexpr std::size_t kDigitalEmergency = 0x4C10;
inline constexpr std::size_t kDigitalBasicSettings = 0x4C20;
inline constexpr std::size_t kContacts = 0x4C38;        // contact n at 0x4C10 + 0x28 * n
inline constexpr std::size_t kReceiveGroups = 0x6B78;   // group g at 0x6B48 + 0x30 * g
inline constexpr std::size_t kEncryptionKeys = 0x6E78;  // key n at 0x6E50 + 40 * n
inline constexpr std::size_t kAnalogEmergency = 0x7140;
inline constexpr std::size_t kEncodeSequences = 0x7150;  // sequence n at 0x7143 + 13 * n
inline constexpr std::size_t kDtmfSystem = 0x7220;
inline constexpr std::size_t kFiveToneSystem = 0x7228;
inline constexpr std::size_t kDisplayControl = 0x8000;
inline constexpr std::size_t kQuickTextCount = 0x8032;
inline constexpr std::size_t kQuickTexts = 0x8034;   // message n at 0x8014 + 32 * n
inline constexpr std::size_t kLastWritten = 0x843F;  // last byte written to the radio
inline constexpr std::size_t kLastRead = 0xFFFF;     // last byte read from the radio

}  // namespace vorn::image_map
