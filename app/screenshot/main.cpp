// Renders the main window, or one editor view, into a PNG file for the documentation:
//   vorn-screenshot [--view NAME] [--lang english|chinese] [--settings PATH] [FILE.dat] OUT.png
// Without --view (or with --view main) the whole main window is shown, with the navigator and the
// radio information view open. FILE.dat is opened first when given. Works without a display
// (offscreen). The settings and language files are copied to a scratch folder first, so nothing
// of the installation changes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/CPcSoftwareApp.h"
#include "app/frame/CChildFrame.h"
#include "app/frame/CMainFrame.h"
#include "app/navigator/NavigatorTree.h"
#include "core/MessageService.h"
#include "core/Settings.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/shell/ViewNames.h"

namespace {

constexpr const char* kUsage =
    "usage: vorn-screenshot [--view NAME] [--lang english|chinese] [--settings PATH] "
    "[FILE.dat] OUT.png\n";

// Answers every open and save request with no path, so no file dialog can hold up a run without a
// user.
class NoFiles : public vorn::FileChooser {
public:
    std::optional<std::filesystem::path> OpenPath(QWidget*) override { return std::nullopt; }
    std::optional<std::filesystem::path> SavePath(QWidget*, const std::string&) override {
        return std::nullopt;
    }
};

struct Request {
    QString view = "main";
    QString language = "english";
    QString settings;
    QString document;
    QString output;
};

// An option that takes a value consumes the next argument. An unknown option, or a known one at
// the end with no value, rejects the whole command line. The last bare argument is the output, and
// the first of two is the document: "--view x a.dat out.png" gives document a.dat and output
// out.png. No bare argument, or three or more, fails.
std::optional<Request> ReadArguments(const QStringList& arguments) {
    Request request;
    // By default the settings file is looked for beside the executable.
    request.settings = QDir(QApplication::applicationDirPath()).filePath("setting.ini");
    QStringList files;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--view" && hasValue) {
            request.view = arguments[++i];
        } else if (argument == "--lang" && hasValue) {
            request.language = arguments[++i];
        } else if (argument == "--settings" && hasValue) {
            request.settings = arguments[++i];
        } else if (argument.startsWith("--")) {
            return std::nullopt;
        } else {
            files << argument;
        }
    }
    if (files.isEmpty() || files.size() > 2) return std::nullopt;
    if (request.language != "english" && request.language != "chinese") return std::nullopt;
    request.output = files.back();
    if (files.size() == 2) request.document = files.front();
    return request;
}

// Only setting.ini has to be copied. A language file that cannot be copied is passed over, so a
// missing language file still lets the run go on.
bool CopyInto(const QDir& from, const QDir& to) {
    for (const char* name : {"setting.ini", "english.lang", "chinese.lang"}) {
        if (!QFile::copy(from.filePath(name), to.filePath(name)) &&
            QString(name) == "setting.ini") {
            return false;
        }
    }
    return true;
}

// Runs the event loop twenty times so that layout and painting queued by showing and resizing take
// effect before grab.
void Settle() {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// Opens the channels and scan lists nodes and the first zone, and selects the radio information
// node, at a fixed window size so repeated runs give the same picture.
QPixmap MainWindowImage(vorn::CMainFrame* frame) {
    frame->resize(1180, 720);
    auto* tree = frame->Navigator();
    for (int node : {vorn::node::kChannels, vorn::node::kScanLists}) {
        if (auto* item = tree->NodeItem(node)) item->setExpanded(true);
    }
    if (auto* zone = tree->ZoneItem(1)) zone->setExpanded(true);
    if (auto* item = tree->NodeItem(vorn::node::kRadioInfo)) tree->setCurrentItem(item);
    Settle();
    return frame->grab();
}

// The editor window of the node alone, sized to its form; null when no form is registered.
std::optional<QPixmap> ViewImage(vorn::CMainFrame* frame, int node) {
    frame->resize(1180, 900);
    // Opens the node's view at sub-item 1. When no window results, there is nothing to grab.
    frame->OpenView(node, 1);
    Settle();
    auto* window = frame->ViewWindow(node);
    if (!window) return std::nullopt;
    window->showNormal();
    window->FitToForm();
    Settle();
    return window->grab();
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only if the caller has not chosen one, which lets the tool
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto request = ReadArguments(QApplication::arguments().mid(1));
    if (!request) {
        std::fputs(kUsage, stderr);
        // Usage errors and unknown views exit with 2; copy, open, start and write failures exit
        // with 1.
        return 2;
    }
    std::optional<int> node;
    if (request->view != "main") {
        node = vorn::NodeOfViewName(request->view.toStdString());
        if (!node) {
            std::fprintf(stderr, "vorn-screenshot: no view is named %s; the views are: main",
                         qPrintable(request->view));
            for (auto name : vorn::ViewNames()) {
                std::fprintf(stderr, ", %.*s", static_cast<int>(name.size()), name.data());
            }
            std::fputs("\n", stderr);
            return 2;
        }
    }

    QTemporaryDir scratch;
    if (!scratch.isValid() || !CopyInto(QFileInfo(request->settings).dir(), QDir(scratch.path()))) {
        std::fprintf(stderr, "vorn-screenshot: cannot copy %s\n", qPrintable(request->settings));
        return 1;
    }
    const auto settingsCopy =
        std::filesystem::path(QDir(scratch.path()).filePath("setting.ini").toStdU16String());
    // The chosen language is written into the scratch copy only.
    vorn::Settings(settingsCopy).SetLanguage(request->language.toStdString());

    // ScriptedMessages records messages instead of showing them. Any message raised while a
    // document is opened counts as a failure, and the first message's text is printed as the
    // reason.
    vorn::ScriptedMessages messages;
    NoFiles files;
    vorn::CPcSoftwareApp app(messages, files);
    std::optional<std::filesystem::path> document;
    if (!request->document.isEmpty()) {
        document = std::filesystem::path(request->document.toStdU16String());
    }
    const char* locale = request->language == "chinese" ? "zh_CN" : "en_US";
    const bool started = app.InitInstance({settingsCopy, document}, locale);
    if (!started || (document && !messages.History().empty())) {
        if (document) {
            const std::string why =
                messages.History().empty() ? "" : ": " + messages.History().front().text;
            std::fprintf(stderr, "vorn-screenshot: cannot open %s%s\n",
                         qPrintable(request->document), why.c_str());
        } else {
            std::fputs("vorn-screenshot: the program could not start\n", stderr);
        }
        // ExitInstance is called only after InitInstance succeeded.
        if (started) app.ExitInstance();
        return 1;
    }
    auto* frame = app.MainFrame();
    frame->showNormal();

    std::optional<QPixmap> image = node ? ViewImage(frame, *node) : MainWindowImage(frame);
    if (!image) {
        std::fprintf(stderr, "vorn-screenshot: no form is registered for view %s yet\n",
                     qPrintable(request->view));
        app.ExitInstance();
        return 2;
    }
    if (!image->save(request->output)) {
        std::fprintf(stderr, "vorn-screenshot: cannot write %s\n", qPrintable(request->output));
        app.ExitInstance();
        return 1;
    }
    // On success the output path is printed to standard output.
    std::printf("%s\n", qPrintable(request->output));
    app.ExitInstance();
    return 0;
}
