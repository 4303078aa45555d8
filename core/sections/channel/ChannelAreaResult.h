#pragma once

#include "core/Outcome.h"

namespace vorn {

// The outcome of a zone or channel list operation and the position the channel editor shows
// afterwards (zone and channel from 1; 0 when the operation was refused).
struct ChannelAreaResult {
    Outcome outcome;
    int zone = 0;
    int channel = 0;

    static ChannelAreaResult Refused(std::string key = {}) {
        return {Outcome::Refused(std::move(key))};
    }
};

// The message of a refused rename whose name another entry already carries.
inline constexpr const char* kExistNameKey = "IDS_EXIST_NAME";

}  // namespace vorn
