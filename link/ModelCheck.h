#pragma once

#include <cstdint>
#include <span>

namespace vorn {

// What a transfer does when the radio's model name (identify reply bytes 0-7) and the image's
// (bytes 0x00-0x07) differ, by direction and the "basic" setting: a read with "basic" = 1 takes
// any radio; a write with "basic" = 1 may offer to change the radio's model (status 9); with any
// other "basic" a difference is refused (status 10). Returns 0 when the transfer may go on.
int ModelCheckStatus(int direction, int basic, std::span<const std::uint8_t> radioModel,
                     std::span<const std::uint8_t> imageModel);

}  // namespace vorn
