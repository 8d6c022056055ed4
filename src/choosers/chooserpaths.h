// The choosers' path rules, for Windows-style paths (C:\Game\pic) and for this system's own.
#pragma once

#include <QString>
#include <QStringList>

enum class PathStyle { Windows, Native };

class ChooserPaths {
public:
    explicit ChooserPaths(PathStyle style = PathStyle::Native) : m_style(style) {}

    QChar separator() const;
    // The position, counted from 1, of the last separator in path; 0 when there is none.
    qsizetype lastSeparator(const QString& path) const;
    // The text before the last separator (empty when there is none).
    QString folderOf(const QString& path) const;
    // The text after the last separator, all of it when there is none.
    QString nameOf(const QString& path) const;
    // A drive's root, the only folder written with a separator at its end (C:\, /).
    bool isRoot(const QString& folder) const;
    // A drive named by its root without the separator (C:, or the empty text for /); it stands for that
    // drive's current folder.
    bool isBareDrive(const QString& text) const;
    // Which of the drives' roots holds path: the drive with its first letter, or the longest root above it.
    // Empty when none does.
    QString driveOf(const QString& path, const QStringList& roots) const;
    // A file in a folder; a root already ends in its separator (C:\kv.bmp, C:\Pics\kv.bmp).
    QString joined(const QString& folder, const QString& name) const;
    // Folder, separator and name, even after a root (C:\\kv.bmp).
    QString joinedAlways(const QString& folder, const QString& name) const;

private:
    PathStyle m_style;
};
