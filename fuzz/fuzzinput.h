// Hands each fuzz input to code that reads files: one scratch folder per target, its file rewritten for every input.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

inline QString scratchFolder()
{
    static const QTemporaryDir scratch;
    return scratch.path();
}

// Writes `size` bytes to `relative` inside the scratch folder and returns the file's path.
inline QString inputFile(const std::uint8_t* data, std::size_t size, const QString& relative)
{
    const QString path = scratchFolder() + QLatin1Char('/') + relative;
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
