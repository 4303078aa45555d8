#include "link/MSComm.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "link/PortDiagnosis.h"
#include "link/PortNames.h"

namespace vorn {
namespace {

// Sending 69 bytes at 57600 baud takes 12 ms; a second is far beyond any healthy line.
constexpr int kWriteTimeoutMs = 1000;

// A thread that Qt did not start gets an event dispatcher only when asked for one; the port's
// notifiers need it even though nothing here runs an event loop.
void EnsureEventDispatcher() {
    if (QCoreApplication::instance() != nullptr &&
        QAbstractEventDispatcher::instance() == nullptr) {
        QEventLoop makesDispatcher;
    }
}

}  // namespace

CMSComm::CMSComm(Settings settings) : settings_(std::move(settings)) {}

CMSComm::~CMSComm() {
    Close();
}

bool CMSComm::Open(int port, int baud) {
    Close();
    problem_ = {};
    const std::string device = PortDevice(settings_, port);
    if (device.empty()) {
        problem_ = DiagnoseOpenFailure(port, device, false);
        return false;
    }
    EnsureEventDispatcher();
    auto serial = std::make_unique<QSerialPort>();
    serial->setPortName(QString::fromStdString(device));
    serial->setBaudRate(baud);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial->open(QIODevice::ReadWrite)) {
        const bool denied = serial->error() == QSerialPort::PermissionError;
        problem_ = DiagnoseOpenFailure(port, device, denied, !settings_.PortDevice(port).empty());
        return false;
    }
    port_ = std::move(serial);
    device_ = device;
    return true;
}

bool CMSComm::IsOpen() const {
    return port_ != nullptr && port_->isOpen();
}

void CMSComm::Close() {
    if (port_) {
        port_->close();
        port_.reset();
    }
    device_.clear();
}

int CMSComm::Write(const std::uint8_t* bytes, int count) {
    if (!IsOpen()) return 0;
    // Every command starts with an empty receive buffer: late or stray bytes are thrown away.
    port_->clear(QSerialPort::Input);
    port_->readAll();
    port_->clearError();
    const qint64 queued = port_->write(reinterpret_cast<const char*>(bytes), count);
    if (queued < 0) return 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    while (port_->bytesToWrite() > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !port_->waitForBytesWritten(static_cast<int>(left.count()))) break;
    }
    return static_cast<int>(queued - port_->bytesToWrite());
}

int CMSComm::Read(std::uint8_t* buffer, int count, int timeoutMs) {
    if (!IsOpen()) return -1;
    if (count <= 0) return 0;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (port_->bytesAvailable() < count) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        port_->clearError();
        if (!port_->waitForReadyRead(static_cast<int>(left))) {
            // A line that hung up fails at once and would fail again: stop instead of spinning.
            const auto error = port_->error();
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) break;
        }
    }
    const QByteArray received = port_->read(count);
    port_->readAll();  // what came beyond count is dropped
    std::memcpy(buffer, received.constData(), static_cast<std::size_t>(received.size()));
    return static_cast<int>(received.size());
}

}  // namespace vorn
