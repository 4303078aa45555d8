#pragma once

namespace vorn::testing::radio_info {

// The radio information view's control ids, as its "Resource" texts key them.
inline constexpr int kBandLabel = 1000;
inline constexpr int kBand = 1001;
inline constexpr int kModel = 1003;
inline constexpr int kTime = 1005;
inline constexpr int kPcVersion = 1007;
inline constexpr int kHardwareVersion = 1009;
inline constexpr int kSerial = 1011;
inline constexpr int kCid = 1184;
inline constexpr int kDataVersion = 1265;
inline constexpr int kMcuVersion = 1266;

}  // namespace vorn::testing::radio_info
