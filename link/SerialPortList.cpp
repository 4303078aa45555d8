#include "link/SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>

#include "link/PortNames.h"

namespace vorn {

std::vector<SerialPortEntry> ListSerialPorts(const Settings& settings) {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
#ifdef _WIN32
        entry.device = info.portName().toStdString();
#else
        entry.device = info.systemLocation().toStdString();
#endif
        entry.name = info.portName().toStdString();
        entry.description = info.description().toStdString();
        entry.manufacturer = info.manufacturer().toStdString();
        for (int port = 1; port <= kHighestSearchedPort && entry.port == 0; ++port) {
            if (PortDevice(settings, port) == entry.device) entry.port = port;
        }
        ports.push_back(std::move(entry));
    }
    std::sort(ports.begin(), ports.end(),
              [](const auto& a, const auto& b) { return a.device < b.device; });
    return ports;
}

}  // namespace vorn
