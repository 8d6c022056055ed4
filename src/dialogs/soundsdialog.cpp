// The Sounds dialog of the English edition.
#include "dialogs/soundsdialog.h"

#include "platform/appinfo.h"
#include "dialogs/dialoglayout.h"
#include "platform/guardedhandlers.h"
#include "dialogs/problembox.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/settingsrows.h"
#include "choosers/soundchooser.h"
#include "platform/twips.h"
#include "platform/untrapped.h"
#include "game/variabler.h"

namespace {

// One row of the dialog: the names and captions of its frame, text box and Browse button, and the
// Variabler member that its box edits.
struct SoundRow {
    const char* frame;
    const char* caption;
    const char* box;
    const char* button;
    const char* buttonCaption;
    QString Variabler::*variable;
};

// Vertical twips between frames: row i's frame starts at 120 + 720*i, so Game Finished (i = 2)
// sits at 1560.
constexpr int frameStep = 720;

const SoundRow rows[] = {
    {"Frame1", "&Clicking on two parts of the picture", "change", "cmd_change_browse", "&Browse",
     &Variabler::snd_change},
    {"Frame2", "&New game", "newgame", "cmd_new_browse", "B&rowse", &Variabler::snd_newgame},
    {"Frame3", "&Game Finished", "finish", "cmd_finish_browse", "Br&owse", &Variabler::snd_finish},
    {"Frame4", "So&lution", "solution", "cmd_solution_browse", "Bro&wse", &Variabler::snd_solution},
};

} // namespace

SoundsDialog::SoundsDialog(QWidget* owner, Variabler& v, const AppInfo& app, Services& services,
                           UntrappedErrors& untrapped)
    : QDialog(owner, dialogWithoutControlBox), m_v(v), m_app(app), m_services(services), m_untrapped(untrapped)
{
    setObjectName(QStringLiteral("sounds"));
    setWindowTitle(QStringLiteral("Change sounds"));
    setFixedSize(twipsSize(4470, 3495));
    move(twipsPoint(3345, 1815));

    // Rows are built in table order, and m_boxes keeps each box at its row's index, which boxOf
    // relies on.
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const SoundRow& row = rows[i];
        QGroupBox* frame = makeFrame(this, row.frame, QLatin1String(row.caption), {120, 120 + frameStep * i, 4215, 615});
        QLineEdit* text = makeTextBox(frame, row.box, {120, 240, 2535, 285});
        QPushButton* browse = makeButton(frame, row.button, QLatin1String(row.buttonCaption), {2760, 240, 1335, 255});
        // Each button captures its own row's box, so Browse fills the box beside it.
        connect(browse, &QPushButton::clicked, this, [this, text] { m_untrapped.guard([&] { this->browse(*text); }); });
        // Boxes open on the values in memory, not on the stored settings.
        text->setText(v.*row.variable);
        m_boxes[i] = text;
    }
    // The swap sound's box shows its whole path on hover, however long.
    change()->setToolTip(change()->text());
    // Keeps the tip up to date as a chooser or typing changes the path.
    connect(change(), &QLineEdit::textChanged, change(), &QLineEdit::setToolTip);

    onClick(makeButton(this, "sounds_ok", QStringLiteral("&Ok"), {720, 3000, 975, 375}), this, m_untrapped,
            &SoundsDialog::sounds_ok_Click);
    onClick(makeButton(this, "cmd_sounds_cancel", QStringLiteral("&Cancel"), {1800, 3000, 1095, 375}), this,
            m_untrapped, &SoundsDialog::cmd_sounds_cancel_Click);
}

// Found by the sound each box holds, so that the order of the rows cannot swap them.
QLineEdit* SoundsDialog::change() const { return boxOf(&Variabler::snd_change); }
QLineEdit* SoundsDialog::newgame() const { return boxOf(&Variabler::snd_newgame); }
QLineEdit* SoundsDialog::finish() const { return boxOf(&Variabler::snd_finish); }
QLineEdit* SoundsDialog::solution() const { return boxOf(&Variabler::snd_solution); }

QLineEdit* SoundsDialog::boxOf(QString Variabler::*variable) const
{
    // A linear search of the four rows; a member that no row names gives null.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].variable == variable)
            return m_boxes[i];
    }
    return nullptr;
}

void SoundsDialog::sounds_ok_Click()
{
    SettingValues values;
    // Collects one value per sound setting, each from the box of the same member.
    for (const SettingRow& setting : soundSettings())
        values.append({setting.variable, boxOf(setting.variable)->text()});
    try {
        writeSettings(m_services.settings, values);
    } catch (const RuntimeError& error) {
        // Not kept for the next run, but in effect for this one.
        const ProblemTexts& texts = m_app.edition().problems;
        reportProblem(m_services.prompter, texts, error, texts.soundsNotSaved);
        // Without a saved copy, the typed values are copied into memory directly, so this run uses
        // them.
        for (const auto& [variable, value] : values)
            m_v.*variable = value;
        // The dialog still closes as accepted; the problem box is the only sign of the failure.
        accept();
        return;
    }
    // On success the values are read back from the settings, so memory holds what was stored.
    readSettings(m_v, soundSettings(), m_services.settings, m_app);
    accept();
}

void SoundsDialog::cmd_sounds_cancel_Click()
{
    QDialog::reject();
}

void SoundsDialog::browse(QLineEdit& box)
{
    // The chooser writes into this row's box only; nothing is kept until Ok.
    SoundChooser chooser(this, box, m_app, m_services, m_untrapped);
    chooser.exec();
}
