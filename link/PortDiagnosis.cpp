#include "link/PortDiagnosis.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vorn {
namespace {

using Kind = PortOpenProblem::Kind;

#ifdef __linux__
// Every open descriptor of every process is a link under /proc/<pid>/fd; processes we may not
// look into are passed over.
std::string HoldersFromProc(const std::filesystem::path& device) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(device, error);
    if (error) return {};
    std::string holders;
    for (const auto& process : fs::directory_iterator("/proc", error)) {
        const std::string pid = process.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code fdError;
        for (const auto& fd : fs::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            if (fs::read_symlink(fd.path(), linkError) != target || linkError) continue;
            std::string name;
            std::ifstream(process.path() / "comm") >> name;
            if (!holders.empty()) holders += ", ";
            holders += (name.empty() ? std::string("?") : name) + " (pid " + pid + ")";
            break;
        }
    }
    return holders;
}
#endif

#ifndef _WIN32
// Whether the device answers as a terminal; a device that cannot be opened to ask counts as one.
bool IsTerminal(const std::string& device) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return true;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

// A terminal another program opened for itself alone refuses every further open with EBUSY.
bool IsHeldExclusively(const std::string& device) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EBUSY;
}
#endif

}  // namespace

std::string DeviceHolders(const std::string& device) {
#ifdef __linux__
    return HoldersFromProc(device);
#else
    (void)device;
    return {};
#endif
}

PortOpenProblem DiagnoseOpenFailure(int port, const std::string& device, bool deniedByDriver,
                                    bool mapped) {
    PortOpenProblem problem;
    problem.port = port;
    problem.device = device;
    if (device.empty()) {
        problem.kind = Kind::NotFound;
        return problem;
    }
#ifdef _WIN32
    // Windows answers "access denied" when another program has the port open.
    problem.kind = deniedByDriver ? Kind::InUse : Kind::Other;
    return problem;
#else
    struct stat status {};
    if (::stat(device.c_str(), &status) != 0) {
        problem.kind = mapped ? Kind::MappedMissing : Kind::NotFound;
        return problem;
    }
    if (::access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        problem.kind = Kind::NoPermission;
        if (const ::group* owner = ::getgrgid(status.st_gid)) problem.group = owner->gr_name;
        return problem;
    }
    if (!S_ISCHR(status.st_mode) || !IsTerminal(device)) {
        problem.kind = Kind::NotSerial;
        return problem;
    }
    // Many processes hold terminals open (a shell its own); only a refusal by the driver says
    // that one of them keeps others out.
    if (deniedByDriver || IsHeldExclusively(device)) {
        problem.kind = Kind::InUse;
        problem.holder = DeviceHolders(device);
        return problem;
    }
    problem.kind = Kind::Other;
    return problem;
#endif
}

}  // namespace vorn
