// The Sounds dialog: the four sound effects, each chosen with the sound-file chooser.
#pragma once

#include <QDialog>

#include <array>

class AppInfo;
class QLineEdit;
class UntrappedErrors;
struct Services;
struct Variabler;

class SoundsDialog : public QDialog {
    Q_OBJECT
public:
    SoundsDialog(QWidget* owner, Variabler& v, const AppInfo& app, Services& services, UntrappedErrors& untrapped);

    // Saves the four files and makes them current at once.
    void sounds_ok_Click();
    void cmd_sounds_cancel_Click();
    // A browse button: the sound-file chooser, which fills the box on its OK.
    void browse(QLineEdit& box);

    // The boxes, named as the window's design names them.
    QLineEdit* change() const;
    QLineEdit* newgame() const;
    QLineEdit* finish() const;
    QLineEdit* solution() const;

    // Only the two buttons close it; Escape does nothing.
    void reject() override {}

private:
    // The box of the sound read into this variable.
    QLineEdit* boxOf(QString Variabler::*variable) const;

    Variabler& m_v;
    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
    std::array<QLineEdit*, 4> m_boxes{}; // in the order of the window's rows
};
