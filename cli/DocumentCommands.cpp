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
    const auto [last, error] = std::from_chars(text.data(), end, band);
    return error == std::errc() && last == end && band >= 0 && band < Settings::kBandCount;
}

// The bands of the table, as "0 (136-174MHz), 1 (...)"; the table ends at its first gap.
std::string BandChoices(const Settings& settings) {
    std::string choices;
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
    return file && start == CPcSoftwareDoc::kMagic;
}

}  // namespace

int RunNew(CliContext& context, const std::vector<std::string>& args) {
    std::string out;
    int band = CPcSoftwareDoc::kDefaultBand;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--band") {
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
    if (context.app.Config().BandData(band, 32).empty()) {
        context.err << "vorn-cli new: band " << band << " is not in the band table of "
                    << context.app.Config().Path().string() << "; ";
        ReportBands(context);
        return kExitFailure;
    }
    std::error_code error;
    if (!force && std::filesystem::exists(out, error)) {
        context.err << "vorn-cli new: " << out
                    << " already exists; nothing was written (--force replaces it)\n";
        return kExitFailure;
    }

    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    document.OnNewDocument();
    if (band != CPcSoftwareDoc::kDefaultBand) {
        document.DeleteContents();
        document.SetBand(band);
    }
    if (const auto saved = document.Save(out); !saved) {
        context.err << "vorn-cli new: could not write " << out << SaveFailureReason(saved) << "\n";
        return kExitFailure;
    }
    context.out << "wrote " << out << " (band " << band << ", "
                << context.app.Config().BandText(band) << ")\n";
    return kExitOk;
}

const char* SaveFailureReason(const WriteOutcome& outcome) {
    return outcome.kind == WriteOutcome::Kind::ReadOnly
               ? ": the file is read-only (it was left as it was)"
               : " (the file on disk was left as it was)";
}

// The file is looked at before the document loads it, so that a file that is no codeplug gets
// one accurate message rather than the document's warning first.
int LoadForCommand(CliContext& context, CPcSoftwareDoc& document, const std::string& path) {
    if (const FileProblem problem = CheckRegularFile(path); problem != FileProblem::None) {
        context.err << "vorn-cli: " << path << ": " << FileProblemText(problem) << "\n";
        return kExitFailure;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size < CPcSoftwareDoc::kFileSize) {
        context.err << "vorn-cli: " << path << ": too short to be a complete codeplug file ("
                    << size << " bytes, a codeplug file has " << CPcSoftwareDoc::kFileSize << ")\n";
        return kExitNotCodeplug;
    }
    if (!error && !StartsWithMagic(path)) {
        context.err << "vorn-cli: " << path << ": not a codeplug file (it does not start with \""
                    << CPcSoftwareDoc::kMagic << "\")\n";
        return kExitNotCodeplug;
    }
    if (document.Load(path) == CPcSoftwareDoc::LoadResult::Loaded) return kExitOk;
    context.err << "vorn-cli: " << path << ": " << FileProblemText(document.LoadProblem()) << "\n";
    return kExitFailure;
}

int RunInfo(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: vorn-cli info FILE.dat\n";
        return kExitUsage;
    }
    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    if (const int code = LoadForCommand(context, document, args[0])) return code;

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
