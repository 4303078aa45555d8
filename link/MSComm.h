#pragma once

#include <memory>
#include <string>

#include "core/Settings.h"
#include "link/SerialTransport.h"

class QSerialPort;

namespace vorn {

// The serial port the radio exchanges run over, on Qt SerialPort. A port number becomes a device
// through the "ports" section of setting.ini, else the platform's usual name (PortNames.h).
//
// The port object is created by Open and destroyed by Close, on the thread that calls them, and
// must be used from that thread only: a transfer worker opens, uses and closes its own port.
// Reads wait on the port (no spinning) until the bytes are there or the time-out has passed.
// A QCoreApplication should exist in the process, so that a worker thread can get the event
// dispatcher the port's notifiers register with.
class CMSComm final : public SerialTransport {
public:
    explicit CMSComm(Settings settings);
    ~CMSComm() override;
    CMSComm(const CMSComm&) = delete;
    CMSComm& operator=(const CMSComm&) = delete;

    bool Open(int port, int baud) override;
    bool IsOpen() const override;
    void Close() override;
    int Write(const std::uint8_t* bytes, int count) override;
    int Read(std::uint8_t* buffer, int count, int timeoutMs) override;
    PortOpenProblem LastOpenProblem() const override { return problem_; }

    // The device of the open port, empty when closed.
    const std::string& Device() const { return device_; }

private:
    Settings settings_;
    std::unique_ptr<QSerialPort> port_;
    std::string device_;
    PortOpenProblem problem_;
};

}  // namespace vorn
