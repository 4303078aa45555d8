#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Settings.h"

namespace vorn {

inline constexpr int kHighestSearchedPort = 16;

// The platform's usual device for port number n: COM<n> on Windows, /dev/ttyUSB<n-1> elsewhere.
// Empty for a number below 1, which names no port.
std::string DefaultPortDevice(int port);

// The device behind port number n: key "com<n>" of section "ports" when set, else the usual one.
std::string PortDevice(const Settings& settings, int port);

// The port number under which a chosen device should be recorded: a number whose "ports" entry
// already names it, else the number whose usual device it is (when that number is free), else the
// first free number whose usual device is not one of the machine's ports. 0 when every number
// from 1 to 16 is taken.
int PortNumberForDevice(const Settings& settings, std::string_view device,
                        const std::vector<std::string>& presentDevices);

// Records the choice: "ports"/"com<n>" = device and "setup"/"com" = n.
bool SavePortChoice(const Settings& settings, int port, std::string_view device);

}  // namespace vorn
