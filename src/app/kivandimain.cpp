// Wires the real adapters to the windows and runs the program.
#include "kivandimain.h"

#include "appinfo.h"
#include "clock.h"
#include "fonts.h"
#include "inisettingsstore.h"
#include "mainwindow.h"
#include "programend.h"
#include "qtprompter.h"
#include "qtshell.h"
#include "services.h"
#include "silentmedia.h"
#include "startup.h"
#include "startupflags.h"
#include "untrapped.h"
#include "variabler.h"

#include <QApplication>
#include <QStandardPaths>

int kivandiMain(int argc, char** argv, const Edition& edition)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(edition.programName);
    useClassicFonts();

    const AppInfo app(QCoreApplication::applicationDirPath(), edition);
    QtPrompter prompter;
    QtShell shell;
    IniSettingsStore settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    SystemClock clock;
    ProcessEnd programEnd;
    SilentMediaFactory media;
    Services services{prompter, shell, settings, clock, programEnd, media};
    UntrappedErrors untrapped(prompter, programEnd, edition.programName);

    Variabler v;
    std::unique_ptr<MainWindow> mainWindow;
    untrapped.guard([&] {
        Main(v, settings, app);
        setStartupFlags(v);
        mainWindow = std::make_unique<MainWindow>(v, app, services, untrapped);
        mainWindow->Form_Load();
        mainWindow->show();
    });
    return QApplication::exec();
}
