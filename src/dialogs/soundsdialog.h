// The Sounds dialog: the four sound effects, each chosen with the sound-file chooser.
#pragma once

#include <QDialog>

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
    // A browse button: tells the chooser which box to fill, then opens it.
    void browse(const QString& target);

    QLineEdit* box(const char* name) const;

    // Only the two buttons close it; Escape does nothing.
    void reject() override {}

private:
    Variabler& m_v;
    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
};
