/*
 * Classifies a path named by the user before any reader opens it, and maps each class to a
 * command-line phrase and to a language-file message key. CheckRegularFile only queries the path's
 * status and size, so a pipe or device is recognised without opening it.
 */
#include "core/RegularFile.h"

#include <system_error>

namespace vorn {

FileProblem CheckRegularFile(const std::filesystem::path& path, std::uintmax_t maxSize) {
    std::error_code error;
    // status follows symbolic links, so a link to an ordinary file passes and a loop of links
    // surfaces as an error code.
    const auto status = std::filesystem::status(path, error);
    if (error == std::errc::too_many_symbolic_link_levels) return FileProblem::LinkLoop;
    if (error == std::errc::permission_denied) return FileProblem::NoPermission;
    // Any other error leaves the type unknown and is reported as Missing.
    if (status.type() == std::filesystem::file_type::not_found || error) {
        return FileProblem::Missing;
    }
    if (status.type() == std::filesystem::file_type::directory) return FileProblem::Folder;
    if (status.type() != std::filesystem::file_type::regular) return FileProblem::NotRegular;
    if (maxSize > 0) {
        // A size that cannot be read does not refuse the file; only a readable size above maxSize
        // does.
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size > maxSize) return FileProblem::TooLarge;
    }
    return FileProblem::None;
}

const char* FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::None:
            return "is a file";
        case FileProblem::Missing:
            return "no such file";
        case FileProblem::Folder:
            return "is a folder, not a file";
        case FileProblem::NotRegular:
            return "is a device, pipe or socket, not a file";
        case FileProblem::LinkLoop:
            return "is a symbolic link that leads round in a loop";
        case FileProblem::NoPermission:
            return "may not be read (permission denied)";
        case FileProblem::TooLarge:
            return "is too large for this kind of file";
        case FileProblem::LongLine:
            return "has a line too long to be read (the line is ignored)";
    }
    return "cannot be read";
}

const char* FileProblemKey(FileProblem problem) {
    switch (problem) {
        case FileProblem::Folder:
        case FileProblem::NotRegular:
            return "IDS_ERROR_NOTAFILE";
        case FileProblem::LinkLoop:
            return "IDS_ERROR_LINKLOOP";
        case FileProblem::TooLarge:
            return "IDS_ERROR_TOOLARGE";
        case FileProblem::LongLine:
            return "IDS_WARN_LONGLINE";
        // Missing, NoPermission and None all fall back to the generic open-file key.
        default:
            return "IDS_ERROR_OPENFILE";
    }
}

}  // namespace vorn
