// A settings file of any content: every setting the program reads, then the two it writes.
#include "core/AppState.h"
#include "core/Settings.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    const auto path = fuzz::WriteScratchFile("fuzz-setting.ini", data, size);
    const Settings settings(path);
    (void)settings.Language();
    (void)settings.Model();
    (void)settings.Basic();
    (void)settings.Com();
    (void)settings.TestMode();
    for (int band = -1; band <= Settings::kBandCount; ++band) {
        (void)settings.BandData(band, 60);
        (void)settings.BandText(band);
    }
    (void)settings.PortDevice(1);
    AppState app;
    if (app.Start(path, "C")) (void)app.ZoneCount();
    settings.SetCom(7);
    settings.SetLanguage("english");
    return 0;
}
