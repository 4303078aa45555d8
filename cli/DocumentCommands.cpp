#include "cli/DocumentCommands.h"

#include <charconv>
#include <filesystem>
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

}  // namespace

int RunNew(CliContext& context, const std::vector<std::string>& args) {
    std::string out;
    int band = CPcSoftwareDoc::kDefaultBand;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--band") {
            if (i + 1 >= args.size() || !ParseBand(args[i + 1], band)) {
                context.err << "vorn-cli new: --band needs a band number from 0 to 15\n";
                return kExitUsage;
            }
            ++i;
        } else if (out.empty()) {
            out = args[i];
        } else {
            context.err << "vorn-cli new: unexpected argument \"" << args[i] << "\"\n";
            return kExitUsage;
        }
    }
    if (out.empty()) {
        context.err << "usage: vorn-cli new OUT.dat [--band N]\n";
        return kExitUsage;
    }
    if (context.app.Config().BandData(band, 32).empty()) {
        context.err << "vorn-cli new: band " << band << " is not in the band table of "
                    << context.app.Config().Path().string() << "\n";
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

int LoadForCommand(CliContext& context, CPcSoftwareDoc& document, const std::string& path) {
    switch (document.Load(path)) {
        case CPcSoftwareDoc::LoadResult::Loaded:
            return kExitOk;
        case CPcSoftwareDoc::LoadResult::Short: {
            std::error_code error;
            const auto size = std::filesystem::file_size(path, error);
            context.err << "vorn-cli: " << path << ": too short to be a complete codeplug file ("
                        << size << " bytes, a codeplug file has " << CPcSoftwareDoc::kFileSize
                        << ")\n";
            return kExitNotCodeplug;
        }
        case CPcSoftwareDoc::LoadResult::Foreign:
            context.err << "vorn-cli: " << path
                        << ": not a codeplug file (it does not start with \""
                        << CPcSoftwareDoc::kMagic << "\")\n";
            return kExitNotCodeplug;
        case CPcSoftwareDoc::LoadResult::Unreadable:
            break;
    }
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
