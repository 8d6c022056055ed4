// Rensaro's work: clearing the game's saved settings so that the next start uses the defaults.
#pragma once

#include <QString>
#include <QStringList>

struct RensaroReport {
    QString text; // what was done, for the player
    int exitCode = 0; // 0 done, 1 the settings could not be removed, 2 not asked to clear
};

// With the one argument "0", removes the settings store of the game under `configRoot`
// (the user's configuration folder); with any other arguments explains its use and changes nothing.
RensaroReport runRensaro(const QStringList& arguments, const QString& configRoot);
