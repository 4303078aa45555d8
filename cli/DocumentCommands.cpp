/*
 * Implements the new and info commands and the shared loading step for commands that read a
 * codeplug file. RunNew parses its arguments, checks the band against the settings' band table and
 * refuses to replace an existing file without --force, and only then builds and saves a new
 * document. LoadForCommand rejects a missing path, or a file not starting with the codeplug magic,
 * before asking the document to load it. RunInfo and the transfer commands therefore work only on
 * a document that has loaded.
 */
#include "cli/DocumentCommands.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "cli/CliMessages.h"
#include "core/PcSoftwareDoc.h"
#include "core/RadioInfoText.h"

namespace vorn::cli {
namespace {

bool ParseBand(const std::string& text, int& band) {
    const auto* end = text.data() + text.size();
    // from_chars must consume the whole text, so "3x" or " 3" fail, and the value must lie in 0 to
    // kBandCount - 1.
    const auto [last, error] = std::from_chars(text.data(), end, band);
    return error == std::errc() && last == end && band >= 0 && band < Settings::kBandCount;
}

// The bands of the table, as "0 (136-174MHz), 1 (...)"; the table ends at its first gap.
std::string BandChoices(const Settings& settings) {
    std::string choices;
    // A band counts as present while BandData for it, asked with 32, is non-empty; the first empty
    // one ends the list, so no band after a gap is offered.
    for (int band = 0; band < Settings::kBandCount && !settings.BandData(band, 32).empty();
         ++band) {
        if (!choices.empty()) choices += ", ";
        choices += std::to_string(band) + " (" + settings.BandText(band) + ")";
    }
    return choices;
}

void ReportBands(CliContext& context) {
    const std::string choices = BandChoices(context.app.Config());
    if (choices.empty()) {
        context.err << "the band table of " << context.app.Config().Path().string()
                    << " holds no bands\n";
    } else {
        context.err << "the bands are: " << choices << "\n";
    }
}

// A file that is not a codeplug is told apart before it is loaded, so that it gets this one
// message rather than the program's warning about another radio model first.
bool StartsWithMagic(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string start(CPcSoftwareDoc::kMagic.size(), '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than the magic fails the read and returns false, as does a file that cannot
    // be opened.
    return file && start == CPcSoftwareDoc::kMagic;
}

}  // namespace

int RunNew(CliContext& context, const std::vector<std::string>& args) {
    std::string out;
    int band = CPcSoftwareDoc::kDefaultBand;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--band") {
            // A missing or unparsable value after --band is a usage error, and the bands that do
            // exist are listed to choose from.
            if (i + 1 >= args.size() || !ParseBand(args[i + 1], band)) {
                context.err << "vorn-cli new: --band needs a band number; ";
                ReportBands(context);
                return kExitUsage;
            }
            ++i;
        } else if (args[i] == "--force") {
            force = true;
        } else if (out.empty()) {
            out = args[i];
        } else {
            context.err << "vorn-cli new: unexpected argument \"" << args[i] << "\"\n";
            return kExitUsage;
        }
    }
    if (out.empty()) {
        context.err << "usage: vorn-cli new OUT.dat [--band N] [--force]\n";
        return kExitUsage;
    }
    // A number within range can still fall in a gap of the table, which is a failure rather than a
    // usage error.
    if (context.app.Config().BandData(band, 32).empty()) {
        context.err << "vorn-cli new: band " << band << " is not in the band table of "
                    << context.app.Config().Path().string() << "; ";
        ReportBands(context);
        return kExitFailure;
    }
    std::error_code error;
    // The error-code overload of exists does not throw; when it cannot tell, it returns false, and
    // the file is then written.
    if (!force && std::filesystem::exists(out, error)) {
        context.err << "vorn-cli new: " << out
                    << " already exists; nothing was written (--force replaces it)\n";
        return kExitFailure;
    }

    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    document.OnNewDocument();
    // The default band keeps the document as OnNewDocument made it; any other band clears the
    // contents first and then applies SetBand.
    if (band != CPcSoftwareDoc::kDefaultBand) {
        document.DeleteContents();
        document.SetBand(band);
    }
    if (!document.Save(out)) {
        context.err << "vorn-cli new: could not write " << out << "\n";
        return kExitFailure;
    }
    context.out << "wrote " << out << " (band " << band << ", "
                << context.app.Config().BandText(band) << ")\n";
    return kExitOk;
}

bool LoadForCommand(CliContext& context, CPcSoftwareDoc& document, const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        context.err << "vorn-cli: " << path << ": no such file\n";
        return false;
    }
    if (!StartsWithMagic(path)) {
        context.err << "vorn-cli: " << path << ": not a codeplug file (it does not start with \""
                    << CPcSoftwareDoc::kMagic << "\")\n";
        return false;
    }
    switch (document.Load(path)) {
        case CPcSoftwareDoc::LoadResult::Loaded:
        // A short file still counts as loaded here, so a truncated codeplug is accepted.
        case CPcSoftwareDoc::LoadResult::Short:
            return true;
        case CPcSoftwareDoc::LoadResult::Foreign:
            context.err << "vorn-cli: " << path
                        << ": not a codeplug file (it does not start with \""
                        << CPcSoftwareDoc::kMagic << "\")\n";
            return false;
        // Unreadable leaves the switch and falls through to the message after it, and so does any
        // result the switch does not list.
        case CPcSoftwareDoc::LoadResult::Unreadable:
            break;
    }
    context.err << "vorn-cli: " << path << ": cannot be read\n";
    return false;
}

int RunInfo(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: vorn-cli info FILE.dat\n";
        return kExitUsage;
    }
    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    if (!LoadForCommand(context, document, args[0])) return kExitFailure;

    // The band shown is the one FindBand derives from the loaded data, with its text taken from
    // the settings' band table.
    const int band = document.FindBand();
    auto& out = context.out;
    out << "model:             " << document.ModelName() << "\n"
        << "band:              " << band << " " << context.app.Config().BandText(band) << "\n"
        << "frequency limits:  " << document.FormatBandLimit(0) << " - "
        << document.FormatBandLimit(1) << " MHz\n"
        << "programmed:        " << FormatProgrammingTime(document.ProgrammingTime()) << "\n"
        << "PC software:       " << FormatVersion(document.PcSoftwareVersion()) << "\n"
        << "hardware:          " << FormatVersion(document.HardwareVersion()) << "\n"
        << "serial number:     " << document.SerialNumber() << "\n";
    return kExitOk;
}

}  // namespace vorn::cli
