#pragma once

namespace vorn::radio_info_ids {

// The radio information form and its controls, as keyed in the "Resource" texts.
inline constexpr int kDialog = 101;

inline constexpr int kBandLabel = 1000;
inline constexpr int kBand = 1001;
inline constexpr int kModelLabel = 1002;
inline constexpr int kModel = 1003;
inline constexpr int kTimeLabel = 1004;
inline constexpr int kTime = 1005;
inline constexpr int kPcVersionLabel = 1006;
inline constexpr int kPcVersion = 1007;
inline constexpr int kHardwareVersionLabel = 1008;
inline constexpr int kHardwareVersion = 1009;
inline constexpr int kSerialLabel = 1010;
inline constexpr int kSerial = 1011;
inline constexpr int kCidLabel = 1183;
inline constexpr int kCid = 1184;
inline constexpr int kMcuVersionLabel = 1263;
inline constexpr int kDataVersionLabel = 1264;
inline constexpr int kDataVersion = 1265;
inline constexpr int kMcuVersion = 1266;

// Frames around the fields.
inline constexpr int kRadioGroup = 1910;
inline constexpr int kVersionGroup = 1911;

}  // namespace vorn::radio_info_ids
