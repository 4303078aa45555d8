// Renders the main window, with the navigator and the radio information view open, into a PNG
// file: `vorn-screenshot OUT.png [--settings PATH]`. Works without a display (offscreen). The
// settings and language files are copied to a scratch folder first, so nothing of the
// installation changes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/CPcSoftwareApp.h"
#include "app/frame/CMainFrame.h"
#include "app/navigator/NavigatorTree.h"
#include "core/MessageService.h"
#include "core/Settings.h"
#include "core/navigator/NavigatorNodes.h"

namespace {

class NoFiles : public vorn::FileChooser {
public:
    std::optional<std::filesystem::path> OpenPath(QWidget*) override { return std::nullopt; }
    std::optional<std::filesystem::path> SavePath(QWidget*, const std::string&) override {
        return std::nullopt;
    }
};

bool CopyInto(const QDir& from, const QDir& to) {
    for (const char* name : {"setting.ini", "english.lang", "chinese.lang"}) {
        if (!QFile::copy(from.filePath(name), to.filePath(name)) &&
            QString(name) == "setting.ini") {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    QString output;
    QString settings = QDir(QApplication::applicationDirPath()).filePath("setting.ini");
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--settings" && i + 1 < arguments.size()) {
            settings = arguments[++i];
        } else {
            output = arguments[i];
        }
    }
    if (output.isEmpty()) {
        std::fprintf(stderr, "usage: vorn-screenshot OUT.png [--settings PATH]\n");
        return 2;
    }

    QTemporaryDir scratch;
    if (!scratch.isValid() || !CopyInto(QFileInfo(settings).dir(), QDir(scratch.path()))) {
        std::fprintf(stderr, "vorn-screenshot: cannot copy %s\n", qPrintable(settings));
        return 1;
    }
    const auto settingsCopy =
        std::filesystem::path(QDir(scratch.path()).filePath("setting.ini").toStdU16String());
    vorn::Settings(settingsCopy).SetLanguage("english");

    vorn::ScriptedMessages messages;
    NoFiles files;
    vorn::CPcSoftwareApp app(messages, files);
    if (!app.InitInstance({settingsCopy, std::nullopt}, "en_US")) return 1;
    auto* frame = app.MainFrame();
    frame->showNormal();
    frame->resize(1180, 720);
    auto* tree = frame->Navigator();
    for (int node : {vorn::node::kChannels, vorn::node::kScanLists}) {
        if (auto* item = tree->NodeItem(node)) item->setExpanded(true);
    }
    if (auto* zone = tree->ZoneItem(1)) zone->setExpanded(true);
    if (auto* item = tree->NodeItem(vorn::node::kRadioInfo)) tree->setCurrentItem(item);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    if (!frame->grab().save(output)) {
        std::fprintf(stderr, "vorn-screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    app.ExitInstance();
    return 0;
}
