#pragma once

#include <cstddef>

namespace vorn::image_map {

// Where each section of the codeplug image lies. Numbered records are 1-based; these are the
// addresses of record 1, and each layout declares its records as a RecordArray of this base,
// a count and a stride.
inline constexpr std::size_t kRadioInfo = 0x0000;
inline constexpr std::size_t kRadioInfoSize = 0x70;
inline constexpr std::size_t kInformationText = 0x0070;
inline constexpr std::size_t kCalibrationBegin = 0x0100;  // never written to the radio
inline constexpr std::size_t kCalibrationEnd = 0x0280;
inline constexpr std::size_t kZones = 0x0280;
inline constexpr std::size_t kChannels = 0x0580;
inline constexpr std::size_t kFixedCodeTable = 0x4580;
inline constexpr std::size_t kProgrammableKeys = 0x4640;
inline constexpr std::size_t kAlertTones = 0x4650;
inline constexpr std::size_t kOptionFeatures = 0x4660;
inline constexpr std::size_t kScanLists = 0x4690;
inline constexpr std::size_t kDigitalEmergency = 0x4C10;
inline constexpr std::size_t kDigitalBasicSettings = 0x4C20;
inline constexpr std::size_t kContacts = 0x4C38;
inline constexpr std::size_t kReceiveGroups = 0x6B78;
inline constexpr std::size_t kEncryptionKeys = 0x6E78;
inline constexpr std::size_t kAnalogEmergency = 0x7140;
inline constexpr std::size_t kEncodeSequences = 0x7150;
inline constexpr std::size_t kDtmfSystem = 0x7220;
inline constexpr std::size_t kFiveToneSystem = 0x7228;
inline constexpr std::size_t kDisplayControl = 0x8000;
inline constexpr std::size_t kQuickTextCount = 0x8032;
inline constexpr std::size_t kQuickTexts = 0x8034;
inline constexpr std::size_t kLastWritten = 0x843F;  // last byte written to the radio
inline constexpr std::size_t kLastRead = 0xFFFF;     // last byte read from the radio

}  // namespace vorn::image_map
