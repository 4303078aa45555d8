/*
 * Maps port numbers 1 to kHighestSearchedPort to devices, with a "ports" entry overriding the
 * platform default, and picks and saves a number for a device the user chose.
 */
#include "link/PortNames.h"

#include <algorithm>

namespace vorn {
namespace {

std::string PortKey(int port) {
    return "com" + std::to_string(port);
}

// The number whose usual device this is, or 0.
int UsualPortNumber(std::string_view device) {
    for (int port = 1; port <= kHighestSearchedPort; ++port) {
        if (DefaultPortDevice(port) == device) return port;
    }
    return 0;
}

}  // namespace

std::string DefaultPortDevice(int port) {
    if (port < 1) return {};
#ifdef _WIN32
    return "COM" + std::to_string(port);
#else
    // Numbers start at 1 but ttyUSB devices at 0, so port 1 is /dev/ttyUSB0 and port 3 is
    // /dev/ttyUSB2.
    return "/dev/ttyUSB" + std::to_string(port - 1);
#endif
}

std::string PortDevice(const Settings& settings, int port) {
    if (port < 1) return {};
    std::string device = settings.PortDevice(port);
    return device.empty() ? DefaultPortDevice(port) : device;
}

int PortNumberForDevice(const Settings& settings, std::string_view device,
                        const std::vector<std::string>& presentDevices) {
    for (int port = 1; port <= kHighestSearchedPort; ++port) {
        if (settings.PortDevice(port) == device) return port;
    }
    const int usual = UsualPortNumber(device);
    // The usual number is used only when no "ports" entry overrides it: /dev/ttyUSB2 gets 3 unless
    // com3 already names some other device.
    if (usual > 0 && settings.PortDevice(usual).empty()) return usual;
    for (int port = 1; port <= kHighestSearchedPort; ++port) {
        if (!settings.PortDevice(port).empty()) continue;
        // A free number whose default device is present already reaches that port; giving it to
        // this device would hide that port, so it is passed over.
        const bool shadowsPresent = std::find(presentDevices.begin(), presentDevices.end(),
                                              DefaultPortDevice(port)) != presentDevices.end();
        if (!shadowsPresent) return port;
    }
    return 0;
}

bool SavePortChoice(const Settings& settings, int port, std::string_view device) {
    return settings.File().WriteText("ports", PortKey(port), device) && settings.SetCom(port);
}

}  // namespace vorn
