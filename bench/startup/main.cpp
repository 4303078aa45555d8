// Measures how long the program takes from the start of main() to the first paint of its main
// window, on the offscreen platform, with the settings and language files beside the program.
// Each measurement runs in a fresh process (a process starts only once); the parent prints every
// run, the whole life of that process (loading, start-up, closing) and the medians.
//
//   vorn_bench_startup [runs]     default 10 runs
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CPcSoftwareApp.h"
#include "app/frame/CMainFrame.h"
#include "core/MessageService.h"
#include "core/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoFiles : public vorn::FileChooser {
public:
    std::optional<std::filesystem::path> OpenPath(QWidget*) override { return std::nullopt; }
    std::optional<std::filesystem::path> SavePath(QWidget*, const std::string&) override {
        return std::nullopt;
    }
};

// Stops the clock at the first paint of any widget of the main window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && frame && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == frame) {
            painted = true;
        }
        return false;
    }
    QWidget* frame = nullptr;
    bool painted = false;
};

int MeasureOnce(const std::filesystem::path& program) {
    // The program's files are copied aside first (not timed) so that nothing beside it changes.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("vorn-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    for (const char* name : {"setting.ini", "english.lang", "chinese.lang"}) {
        std::filesystem::copy_file(program.parent_path() / name, scratch / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    vorn::Settings(scratch / "setting.ini").SetLanguage("english");

    const auto start = Clock::now();
    int argc = 1;
    char name[] = "vorn_bench_startup";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    FirstPaint watch;
    application.installEventFilter(&watch);
    vorn::ScriptedMessages messages;
    NoFiles files;
    vorn::CPcSoftwareApp app(messages, files);
    if (!app.InitInstance({scratch / "setting.ini", std::nullopt}, "en_US")) return 1;
    watch.frame = app.MainFrame();
    const auto shown = Clock::now();
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto painted = Clock::now();
    const auto ms = [&](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    std::printf("%.1f %.1f\n", ms(shown), ms(painted));
    app.ExitInstance();
    std::filesystem::remove_all(scratch);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    if (argc > 1 && std::string(argv[1]) == "--once") return MeasureOnce(program);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<double> shownTimes;
    std::vector<double> paintTimes;
    std::vector<double> processTimes;
    std::printf("start-up of the main window, offscreen, %d runs (ms from main() on)\n", runs);
    std::printf("%6s %10s %12s %14s\n", "run", "shown", "first paint", "whole process");
    for (int run = 1; run <= runs; ++run) {
        const std::string command = "\"" + program.string() + "\" --once 2>/dev/null";
        const auto launched = Clock::now();
        FILE* child = ::popen(command.c_str(), "r");
        double shown = 0;
        double painted = 0;
        const bool read = child && std::fscanf(child, "%lf %lf", &shown, &painted) == 2;
        if (child) ::pclose(child);
        const double process =
            std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
        if (!read) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        std::printf("%6d %10.1f %12.1f %14.1f\n", run, shown, painted, process);
        shownTimes.push_back(shown);
        paintTimes.push_back(painted);
        processTimes.push_back(process);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("median %10.1f %12.1f %14.1f\n", median(shownTimes), median(paintTimes),
                median(processTimes));
    return 0;
}
