// Rensaro's work: clearing the game's saved settings so that the next start uses the defaults.
#include "clearsettings.h"

#include "platform/inisettingsstore.h"
#include "game/settingstable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The result takes one of three paths. Unless the arguments are exactly the single string "0", it
// exits with 2 and its usage text. It exits with 0 when the store file is absent or was removed.
// It exits with 1 and the file's error when the removal fails.
RensaroReport runRensaro(const QStringList& arguments, const QString& configRoot)
{
    // The whole list is compared, so no arguments, "00" or "0 0" all count as not asked and touch
    // nothing.
    if (arguments != QStringList{QStringLiteral("0")}) {
        return {QStringLiteral("Rensaro clears the saved settings of Kivandi, so that the game starts with its "
                               "default picture, music and sounds.\n\nRun it with the argument 0 to clear them. "
                               "Nothing was changed."),
                2};
    }
    // The path comes from the same store class the tests write settings through, named by
    // settingsAppName.
    const QString path = IniSettingsStore(configRoot).filePath(QLatin1String(settingsAppName));
    const QString shown = QDir::toNativeSeparators(path);
    // Having nothing to clear still counts as done, exit code 0.
    if (!QFileInfo::exists(path))
        return {QStringLiteral("There were no saved settings of Kivandi to clear:\n%1\nThe game starts with its "
                               "defaults.").arg(shown),
                0};
    QFile file(path);
    // After a failed remove, errorString carries the reason into the report.
    if (!file.remove())
        return {QStringLiteral("The saved settings of Kivandi could not be removed:\n%1\n%2").arg(shown, file.errorString()),
                1};
    // The store's folder goes too when nothing else is left in it.
    QDir().rmdir(QFileInfo(path).absolutePath());
    // The folder removal's result is not checked, so the report says removed whether the folder
    // stayed or went.
    return {QStringLiteral("The saved settings of Kivandi were removed:\n%1\nThe game starts with its default "
                           "picture, music and sounds next time.").arg(shown),
            0};
}
