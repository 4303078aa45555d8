#pragma once

#include <cstdint>
#include <string>

namespace vorn {

// Why a serial port that was asked for could not be opened. Only NoPermission and InUse are
// problems the user can fix, so only those are worth naming in a message.
struct PortOpenProblem {
    enum class Kind {
        None,
        NotFound,
        NoPermission,
        InUse,
        MappedMissing,  // the device set in [ports] for this port does not exist
        NotSerial,      // the device exists but is not a serial port
        Other
    };
    Kind kind = Kind::None;
    int port = 0;
    std::string device;
    std::string group;   // NoPermission: the group that owns the device, when known
    std::string holder;  // InUse: the program holding the device ("name, pid N"), when known

    bool UserCanFix() const {
        return kind == Kind::NoPermission || kind == Kind::InUse || kind == Kind::MappedMissing ||
               kind == Kind::NotSerial;
    }
    // Problems of the device itself that matter only on the port the user asked for: the other
    // ports of a search are tried on the off chance.
    bool OnlyOnTheFirstPort() const {
        return kind == Kind::MappedMissing || kind == Kind::NotSerial;
    }
};

// The five serial operations every radio exchange is built from. A port is chosen by number
// (1 is the first port); the line is always 8 data bits, no parity, 1 stop bit.
class SerialTransport {
public:
    virtual ~SerialTransport() = default;

    virtual bool Open(int port, int baud) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // Empties the receive buffer, then sends the bytes. Returns 0 when the port is closed.
    virtual int Write(const std::uint8_t* bytes, int count) = 0;
    // Waits until count bytes have arrived or timeoutMs have passed, whichever is first; returns
    // the number of bytes stored (0..count), or -1 when the port is closed.
    virtual int Read(std::uint8_t* buffer, int count, int timeoutMs) = 0;

    // What went wrong with the last Open that returned false.
    virtual PortOpenProblem LastOpenProblem() const { return {}; }
};

}  // namespace vorn
