// The recorder is a shell script of ours: it writes NUL-separated what it got, then renames that into place.
#include "recorder.h"

#include <QFile>
#include <QTest>

void writeRecorder(const QString& program, const QString& record)
{
    const QByteArray to = "'" + QFile::encodeName(record) + "'";
    QFile script(program);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s\\0' \"$PWD\" \"$@\" > " + to + ".part && mv " + to + ".part " + to + "\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

QStringList recorded(const QString& record)
{
    if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
        return {QStringLiteral("<never started>")};
    QFile file(record);
    file.open(QIODevice::ReadOnly);
    QStringList parts = QString::fromLocal8Bit(file.readAll()).split(QChar(0));
    parts.removeLast();
    file.remove();
    return parts;
}
