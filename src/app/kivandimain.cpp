// Wires the real adapters to the windows and runs the program.
#include "app/kivandimain.h"

#include "platform/appinfo.h"
#include "platform/clock.h"
#include "sound/deferredmediafactory.h"
#include "platform/fonts.h"
#include "platform/inisettingsstore.h"
#include "board/mainwindow.h"
#include "app/platformchoice.h"
#include "platform/programend.h"
#include "platform/qthelpviewer.h"
#include "platform/qtprompter.h"
#include "platform/qtshell.h"
#include "platform/services.h"
#include "app/startup.h"
#include "dialogs/secondcopy.h"
#include "platform/singleinstance.h"
#include "dialogs/splashwindow.h"
#include "choosers/systemvolumes.h"
#include "platform/untrapped.h"
#include "game/variabler.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <vector>

int kivandiMain(int argc, char** argv, const Edition& edition)
{
    // Qt reads its back end from the arguments, where it reaches no program this one starts.
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray platformOption("-platform");
    QByteArray platform = preferredPlatform(currentDisplayEnvironment()).toLocal8Bit();
    if (!platform.isEmpty()) {
        arguments.push_back(platformOption.data());
        arguments.push_back(platform.data());
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication qapp(count, arguments.data());
    QApplication::setApplicationName(edition.programName);
    // The program ends where the closing animation or an error ends it, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    useClassicFonts();

    const AppInfo app(QCoreApplication::applicationDirPath(), edition);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kivandi.") + edition.programName.toLower());
    QtPrompter prompter;
    QtShell shell;
    IniSettingsStore settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    SystemClock clock;
    ProcessEnd programEnd;
    DeferredMediaFactory media(app.path(QStringLiteral("\\libkivandi_soundengine.so")));
    LockFileInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), edition.programName);
    QtHelpViewer helpViewer;
    // One for the whole run, as the drives' current folders are.
    SystemVolumes volumes(QStringLiteral("/proc/self/mounts"), QDir::homePath());
    Services services{prompter, shell, settings, clock, programEnd, media, instance, helpViewer, volumes};
    UntrappedErrors untrapped(prompter, programEnd, edition.programName);

    Variabler v;
    std::unique_ptr<MainWindow> mainWindow;
    untrapped.guard([&] {
        if (edition.secondCopyCheckInMain)
            refuseSecondCopy(instance, prompter, programEnd, edition.splash);
        Main(v, settings, app);
        reportSettingsFault(settings, prompter, edition.problems);
        auto* splash = new SplashWindow(v, app, services, untrapped, [&] {
            mainWindow = std::make_unique<MainWindow>(v, app, services, untrapped);
            mainWindow->Form_Load();
            mainWindow->show();
        });
        splash->Form_Load();
        splash->show();
    });
    // Installed, the icon comes from the desktop's theme; in a build, from beside the program. Only the main
    // window shows it, so its theme search and decoding wait until the splash is on its way to the screen.
    QTimer::singleShot(0, [&app] {
        QApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral("io.github.kivandi"),
            QIcon(app.path(QStringLiteral("\\icons\\hicolor\\256x256\\apps\\io.github.kivandi.png")))));
    });
    return QApplication::exec();
}
