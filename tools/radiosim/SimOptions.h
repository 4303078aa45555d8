#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/radiosim/CodeplugSession.h"

namespace vorn::radiosim {

struct SimOptions {
    std::string device;  // empty: a new pseudo-terminal
    std::string link;    // a symbolic link to create to the device
    std::string model;   // empty: "RM310", or what a loaded memory holds
    std::string memoryFile, saveMemoryFile;
    std::string calibrationFile, saveCalibrationFile;
    std::string traceFile;
    bool wireTime = false;
    int baud = 57600;

    // Faults.
    bool silent = false;
    CodeplugFaults codeplug;
    std::optional<long> garbageAfter;  // frames answered normally before replies turn to garbage
    std::optional<long> silentAfter;   // frames answered before the radio stops answering
    std::optional<long> hangUpAfter;   // frames answered before the line is dropped
    int slowMs = 0;                    // every reply this much late
    unsigned garbageStart = 1;  // starts the random garbage bytes
};

// Parses the command line; on failure returns false with the reason in error.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);
const char* SimUsage();

}  // namespace vorn::radiosim
