#pragma once

#include <string>
#include <vector>

#include "core/Settings.h"

namespace vorn {

// A serial port present on this machine.
struct SerialPortEntry {
    std::string device;       // what a "ports" entry records: /dev/ttyUSB0, COM3
    std::string name;         // the system's short name: ttyUSB0, COM3
    std::string description;  // e.g. "USB-Serial Controller"
    std::string manufacturer;
    int port = 0;           // the number that reaches it through the settings now, 0 when none
    bool connected = true;  // whether the device exists on this machine now
};

// The machine's serial ports, sorted by device; port numbers as "ports" and the usual names map
// them (1 to 16).
std::vector<SerialPortEntry> ListSerialPorts(const Settings& settings);

// What a port can be chosen from: every number mapped in section "ports" with its device
// (connected or not), then the machine's ports that no number reaches yet. Numbered entries come
// first, in number order.
std::vector<SerialPortEntry> PortChoices(const Settings& settings,
                                         std::vector<SerialPortEntry> present);

}  // namespace vorn
