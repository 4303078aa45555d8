#pragma once

#include <string>

#include "link/SerialTransport.h"

namespace vorn {

// Why a device could not be opened, found by looking at the device itself: missing, not
// accessible to this user (with the group that owns it), or held by a program (named when the
// system tells who). deniedByDriver: the serial library reported a permission or busy error.
// mapped: the device was set for this port in [ports] (not the system's usual name).
PortOpenProblem DiagnoseOpenFailure(int port, const std::string& device, bool deniedByDriver,
                                    bool mapped = false);

// The programs that hold the device open, as "name (pid N)", comma-separated; empty when none is
// found or the system does not tell.
std::string DeviceHolders(const std::string& device);

}  // namespace vorn
