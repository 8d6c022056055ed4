// Opening a file for reading only when it is a regular file: a FIFO, a device or a socket named as a picture
// or as the settings is refused at once, where opening it would wait for ever for a writer.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

enum class OpenFailure { None, Missing, Folder, NotRegular, Denied, Other };

struct OpenedFile {
    int fd = -1; // open for reading; the caller closes it
    OpenFailure failure = OpenFailure::None;
    struct stat info {}; // of the open file
};

// Opens the file at these system bytes (a link to a regular file counts as one).
OpenedFile openRegularFile(const QByteArray& path);
