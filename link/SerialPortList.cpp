/*
 * Lists the serial ports Qt reports and merges them with the numbered devices from the "ports"
 * section into the entries a port is chosen from.
 */
#include "link/SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <filesystem>

#include "link/PortNames.h"

namespace vorn {

std::vector<SerialPortEntry> ListSerialPorts(const Settings& settings) {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
#ifdef _WIN32
        // On Windows the device is the short name such as COM3, elsewhere the full path, matching
        // what DefaultPortDevice produces.
        entry.device = info.portName().toStdString();
#else
        entry.device = info.systemLocation().toStdString();
#endif
        entry.name = info.portName().toStdString();
        entry.description = info.description().toStdString();
        entry.manufacturer = info.manufacturer().toStdString();
        // The loop stops at the first number that reaches the device, so when two numbers map to
        // it the lower one wins.
        for (int port = 1; port <= kHighestSearchedPort && entry.port == 0; ++port) {
            if (PortDevice(settings, port) == entry.device) entry.port = port;
        }
        ports.push_back(std::move(entry));
    }
    std::sort(ports.begin(), ports.end(),
              [](const auto& a, const auto& b) { return a.device < b.device; });
    return ports;
}

std::vector<SerialPortEntry> PortChoices(const Settings& settings,
                                         std::vector<SerialPortEntry> present) {
    std::vector<SerialPortEntry> choices;
    for (int port = 1; port <= kHighestSearchedPort; ++port) {
        const std::string device = settings.PortDevice(port);
        if (device.empty()) continue;
        const auto found = std::find_if(present.begin(), present.end(),
                                        [&](const auto& entry) { return entry.device == device; });
        SerialPortEntry entry;
        if (found != present.end()) {
            // A present port keeps its description and manufacturer; an absent mapped device gets
            // only a name from its path, with connected telling whether the path exists.
            entry = *found;
        } else {
            entry.device = device;
            entry.name = std::filesystem::path(device).filename().string();
            std::error_code error;
            // When exists reports an error it returns false, so the entry counts as not connected.
            entry.connected = std::filesystem::exists(device, error);
        }
        entry.port = port;
        choices.push_back(std::move(entry));
    }
    for (auto& entry : present) {
        const bool listed = std::any_of(choices.begin(), choices.end(), [&](const auto& choice) {
            return choice.device == entry.device;
        });
        if (!listed) choices.push_back(std::move(entry));
    }
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
        // Unnumbered entries sort as 17, after every numbered one, and stable_sort keeps them in
        // the order they were appended.
        const int left = a.port > 0 ? a.port : kHighestSearchedPort + 1;
        const int right = b.port > 0 ? b.port : kHighestSearchedPort + 1;
        return left < right;
    });
    return choices;
}

}  // namespace vorn
