// A stand-in for an outside program that records how it was started, for the tests of what reaches such programs.
#pragma once

#include <QString>
#include <QStringList>

// Writes a script at `program` that records its working folder and arguments into the file `record`.
void writeRecorder(const QString& program, const QString& record);

// What the recorder saw, working folder first, once it has run (waiting up to ten seconds); then forgets it.
QStringList recorded(const QString& record);
