/*
 * Starts the program: answers informational command lines before any GUI exists, parses the
 * remaining arguments, wires the message service and file chooser into the application object,
 * runs the Qt event loop and then shuts the application down.
 */
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/CPcSoftwareApp.h"
#include "app/frame/CMainFrame.h"
#include "widgets/QtMessageService.h"

int main(int argc, char** argv) {
    // Gets the arguments without the program name; when it returns text, that text is printed and
    // the program exits 0 without creating the QApplication.
    if (const auto information = vorn::ProgramInformation({argv + 1, argv + argc})) {
        std::fputs(information->c_str(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vorn");

    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        arguments.push_back(argument.toStdString());
    }
    const auto programDirectory =
        std::filesystem::path(QApplication::applicationDirPath().toStdU16String());
    const auto commandLine = vorn::ParseCommandLine(arguments, programDirectory);
    // A parse failure prints the error and the usage text and exits with status 2.
    if (!commandLine.options) {
        std::fprintf(stderr, "vorn: %s\n%s\n", commandLine.error.c_str(), vorn::kUsage);
        return 2;
    }

    vorn::QtMessageService messages;
    vorn::DialogFileChooser chooser;
    vorn::CPcSoftwareApp app(messages, chooser);
    messages.SetTexts([&app](const char* key) { return app.State().Text(key); });
    // Initialisation failure exits with 1 before the event loop; otherwise ExitInstance runs after
    // exec returns, whose result becomes the exit code.
    if (!app.InitInstance(*commandLine.options, QLocale::system().name().toStdString())) return 1;
    messages.SetOwner(app.MainFrame());
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
