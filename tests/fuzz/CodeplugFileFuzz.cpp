// A codeplug file of any content: opened as a document, then shown the ways the program and the
// command line show one (radio information texts, band, the whole dump).
#include "cli/DumpCommand.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "core/RadioInfoText.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    static AppState app = [] {
        AppState started;
        started.Start(fuzz::ScratchDir() / "setting.ini", "C");
        return started;
    }();
    ScriptedMessages messages;
    CPcSoftwareDoc document(app, messages);
    const auto path = fuzz::WriteScratchFile("input.dat", data, size);
    if (document.Load(path) != CPcSoftwareDoc::LoadResult::Loaded) return 0;
    (void)FormatProgrammingTime(document.ProgrammingTime());
    (void)FormatVersion(document.PcSoftwareVersion());
    (void)FormatVersion(document.HardwareVersion());
    (void)document.SerialNumber();
    (void)document.FormatBandLimit(0);
    (void)cli::DumpCodeplug(document).dump(2, ' ', false, cli::Json::error_handler_t::replace);
    return 0;
}
