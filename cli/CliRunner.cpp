/*
 * Parses the vorn-cli command line and hands it to one command. RunCli first takes --settings PATH
 * out of the arguments wherever it stands, then answers --version and help before touching the
 * disk, so those work without a settings file. Only a known command goes on to locate and prepare
 * setting.ini, start AppState with the process locale and check the file troubles it reports. The
 * command then gets a CliContext and the arguments after its name.
 */
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "cli/CliCommand.h"
#include "core/shell/ProgramVersion.h"
#include "core/shell/SettingsLocation.h"

namespace vorn::cli {
namespace {

void PrintHelp(std::ostream& out) {
    out << "vorn-cli: headless tool for Vorn codeplug files and radios\n\n"
        << "usage: vorn-cli [--settings PATH] COMMAND [ARGS]\n\n";
    for (const auto& command : AllCommands()) {
        std::string line = std::string(command.name) + " " + command.usage;
        // Pads the name and usage to a 34-character column: a 30-character line gets 4 spaces,
        // while a line of 34 or more gets a single space.
        out << "  " << line << std::string(line.size() < 34 ? 34 - line.size() : 1, ' ')
            << command.summary << "\n";
    }
    out << "\n--settings PATH  use this setting.ini (the language files are looked up beside it)\n"
        << "--version        print the version\n";
}

std::string ProcessLocale() {
    // The variables are checked in POSIX priority order, and an unset or empty one is skipped; if
    // none is set, the locale is "C".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "C";
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const std::string& exeDirectory, std::ostream& out,
           std::ostream& err) {
    std::optional<std::filesystem::path> givenSettings;
    std::vector<std::string> rest;
    // A repeated --settings keeps the last path, and a --settings placed after the command still
    // counts.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--settings") {
            if (i + 1 >= args.size()) {
                err << "vorn-cli: --settings needs a path\n";
                return kExitUsage;
            }
            givenSettings = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    if (!rest.empty() && rest[0] == "--version") {
        out << "vorn-cli " << ProgramVersion() << "\n";
        return kExitOk;
    }
    // With no command at all, help goes to the error stream as a usage error; asking for it prints
    // to standard output and succeeds.
    if (rest.empty() || rest[0] == "--help" || rest[0] == "-h" || rest[0] == "help") {
        PrintHelp(rest.empty() ? err : out);
        return rest.empty() ? kExitUsage : kExitOk;
    }
    const auto& commands = AllCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const CliCommand& c) { return rest[0] == c.name; });
    if (command == commands.end()) {
        err << "vorn-cli: unknown command \"" << rest[0] << "\" (see vorn-cli --help)\n";
        return kExitUsage;
    }
    const auto location =
        LocateSettings(givenSettings, exeDirectory, CurrentPlatform(), ProcessEnvironment());
    if (const std::string problem = PrepareUserSettings(location); !problem.empty()) {
        err << "vorn-cli: " << problem << "\n";
        return kExitNoSettings;
    }
    AppState app;
    if (!app.Start(std::filesystem::absolute(location.settingsFile), ProcessLocale(),
                   location.dataDirectory)) {
        err << AppState::kMissingSettingsMessage << "\n";
        return kExitNoSettings;
    }
    // A trouble with any other file only warns; a trouble with setting.ini itself stops the
    // command unless it is only a long line.
    for (const auto& trouble : app.FileTroubles()) {
        const bool settings = trouble.path == app.Config().Path();
        const bool fatal = settings && trouble.problem != FileProblem::LongLine;
        err << "vorn-cli: " << (fatal ? "" : "warning: ") << trouble.path.string() << " "
            << FileProblemText(trouble.problem) << "\n";
        if (fatal) return kExitNoSettings;
    }
    CliContext context{app, out, err};
    return command->run(context, std::vector<std::string>(rest.begin() + 1, rest.end()));
}

}  // namespace vorn::cli
