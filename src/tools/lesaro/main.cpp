// Lesaro, the game's text viewer: shows the text file given as its one argument, read-only.
#include "textfile.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Lesaro");
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        QMessageBox::information(nullptr, title,
                                 QStringLiteral("Lesaro shows a text file.\nGive the path of the file as its one argument."));
        return 2;
    }
    const QString path = arguments.first();
    const TextFile file = readTextFile(path);
    if (!file.error.isEmpty()) {
        QMessageBox::warning(nullptr, title, file.error);
        return 1;
    }

    QPlainTextEdit viewer;
    viewer.setObjectName(QStringLiteral("lesaro"));
    viewer.setWindowTitle(QFileInfo(path).fileName());
    viewer.setReadOnly(true);
    // The game's texts line up columns with blanks.
    viewer.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewer.setPlainText(file.text);
    viewer.resize(720, 560);
    viewer.show();
    return QApplication::exec();
}
