/*
 * Decides whether a transfer may go on by comparing the first kModelNameSize bytes of both model
 * spans, with the direction and "basic" choosing between 0, kModelMayOverwrite and kModelRefused.
 */
#include "link/ModelCheck.h"

#include <algorithm>

#include "link/CodeplugProtocol.h"
#include "link/TransferJob.h"

namespace vorn {

int ModelCheckStatus(int direction, int basic, std::span<const std::uint8_t> radioModel,
                     std::span<const std::uint8_t> imageModel) {
    if (direction == kDirectionRead && basic == 1) return 0;
    const auto size = codeplug_protocol::kModelNameSize;
    // A span shorter than the name size counts as a mismatch and is never read past its end.
    const bool same = radioModel.size() >= size && imageModel.size() >= size &&
                      std::equal(radioModel.begin(), radioModel.begin() + size, imageModel.begin());
    if (same) return 0;
    if (direction == kDirectionWrite && basic == 1) return transfer_status::kModelMayOverwrite;
    return transfer_status::kModelRefused;
}

}  // namespace vorn
