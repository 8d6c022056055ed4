// Rensaro, the game's settings cleaner: "Rensaro 0" clears the saved settings and says so.
#include "clearsettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The same folder the game keeps its settings in.
    const RensaroReport report = runRensaro(QApplication::arguments().mid(1),
                                            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QMessageBox box(report.exitCode == 1 ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Rensaro"), report.text, QMessageBox::Ok);
    box.exec();
    return report.exitCode;
}
