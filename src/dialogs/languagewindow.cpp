// The language chooser of the English edition.
#include "dialogs/languagewindow.h"

#include "dialogs/dialoglayout.h"
#include "platform/twips.h"

LanguageWindow::LanguageWindow(QWidget* owner) : QDialog(owner, dialogWithoutControlBox)
{
    setObjectName(QStringLiteral("Language"));
    setWindowTitle(QStringLiteral("Select language"));
    setFixedSize(twipsSize(2580, 1395));
    move(twipsPoint(4560, 3090));
    makeOption(this, "lang_0", QStringLiteral("&English"), {240, 120, 1200, 255})->setChecked(true);
    makeOption(this, "lang_1", QStringLiteral("&Dansk"), {240, 480, 1200, 255});
    // No language is applied, stored or read anywhere: OK has no action.
    makeButton(this, "ok", QStringLiteral("&OK"), {120, 900, 1095, 375});
    QPushButton* cancel = makeButton(this, "Command1", QStringLiteral("&Cancel"), {1320, 900, 1095, 375});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
