#pragma once

#include <cstdint>
#include <filesystem>

namespace vorn {

// Why a file named by the user cannot be read as the ordinary file every reader expects. Anything
// else (a folder, a device, a pipe) would open as nothing or block the reader for ever.
enum class FileProblem {
    None,
    Missing,       // nothing of that name
    Folder,        // a folder
    NotRegular,    // a device, a pipe or a socket
    LinkLoop,      // symbolic links that lead round in a circle
    NoPermission,  // the file or a folder on its way may not be read
    TooLarge,      // larger than the reader accepts
    LongLine,      // a text file with a line longer than the reader accepts
};

// Looks at the path without opening it (a pipe would block). maxSize 0 sets no bound.
FileProblem CheckRegularFile(const std::filesystem::path& path, std::uintmax_t maxSize = 0);

// The cause in words, for the command line: "no such file", "is a folder", ...
const char* FileProblemText(FileProblem problem);

// The message key of the language files that names the cause; its text holds %s for the path.
const char* FileProblemKey(FileProblem problem);

}  // namespace vorn
