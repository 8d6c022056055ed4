// Reading the text file that Lesaro shows: UTF-8, or Latin-1 where it is not valid UTF-8.
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

TextFile readTextFile(const QString& path)
{
    const QFileInfo info(path);
    const QString named = QStringLiteral("The file\n%1\n").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    if (!info.exists())
        return {{}, named + QStringLiteral("was not found.")};
    if (!info.isFile())
        return {{}, named + QStringLiteral("is not a text file.")};
    if (info.size() > maxTextFileBytes)
        return {{}, named + QStringLiteral("is too large to show.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, named + QStringLiteral("cannot be read: ") + file.errorString()};
    const QByteArray bytes = file.readAll();

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // Texts written on Windows end their lines with CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return {text, {}};
}
