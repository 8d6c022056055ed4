// A game that starts, chooses new settings in Options and presses OK: the process the kill loop
// (killedsave_test.cpp) kills at moments spread over that save.
// Usage: options_saver INSTALL-FOLDER CONFIG-ROOT NEW-PICTURE NEW-MUSIC. Prints "ok" just before OK is
// pressed, then "done MICROSECONDS" when the click has been handled.
#include "platform/appinfo.h"
#include "editions/edition.h"
#include "fakeservices.h"
#include "board/mainwindow.h"
#include "dialogs/optionsdialog.h"
#include "app/startup.h"
#include "game/settingstable.h"
#include "game/variabler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 5)
        return 2;
    const AppInfo app(args[1], englishEdition());
    // Fake ports but the real settings store, in the folder given.
    FakeServices ports(args[2]);

    Variabler v;
    Main(v, ports.store, app);
    setStartupFlags(v);
    MainWindow window(v, app, ports.services, ports.untrapped);
    window.Form_Load();
    OptionsDialog options(&window, window, window.playback(), v, app, ports.services, ports.untrapped);
    options.txt_opt_picfil()->setText(args[3]);
    options.txt_opt_musikfil()->setText(args[4]);
    options.Musik_fra()->setChecked(true);
    options.Lyd_fra()->setChecked(true);

    std::printf("ok\n");
    std::fflush(stdout);
    QElapsedTimer clicked;
    clicked.start();
    options.cmd_opt_ok_Click();
    std::printf("done %lld\n", static_cast<long long>(clicked.nsecsElapsed() / 1000));
    std::fflush(stdout);
    return ports.prompter.asked.empty() ? 0 : 1;
}
