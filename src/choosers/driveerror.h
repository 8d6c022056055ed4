// What a chooser does when a drive change fails: tell the player and, where the edition has the
// handler, offer a mail to the maker.
#pragma once

#include <QString>

class Prompter;
class RuntimeError;
class Shell;
class QWidget;

// The mail link of an error report.
QString errorReportLink();

// The error-report handler: "Insert a disk" for a drive without a disk, else the error and the
// offer of a report mail. Its boxes go over the chooser that owns them.
void reportDriveError(const RuntimeError& error, Prompter& prompter, Shell& shell, QWidget* owner);

// Where there is no such handler: the error's own box, over its owner.
void showErrorBox(const RuntimeError& error, const QString& title, Prompter& prompter, QWidget* owner);
