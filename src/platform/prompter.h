// Message boxes as a port, so tests can answer them.
#pragma once

#include <QString>

class QWidget;

enum class BoxIcon { None, Information, Exclamation, Error };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a modal box over its owner and returns the button the player pressed. Without an owner the box
    // goes over the active window, which a box just closed may have left unset.
    virtual BoxAnswer ask(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons,
                          QWidget* owner = nullptr) = 0;
};
