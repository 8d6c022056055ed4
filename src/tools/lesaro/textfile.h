// Reading the text file that Lesaro shows: UTF-8, or Latin-1 where it is not valid UTF-8.
#pragma once

#include <QString>

struct TextFile {
    QString text;
    QString error; // what went wrong, for the player; empty when the text was read
};

// Files beyond this are refused rather than read whole into memory.
constexpr qint64 maxTextFileBytes = 16 * 1024 * 1024;

TextFile readTextFile(const QString& path);
