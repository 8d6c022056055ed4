// Message boxes as a port, so tests can answer them.
#pragma once

#include <QString>

enum class BoxIcon { None, Information, Exclamation, Error };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a modal box and returns the button the player pressed.
    virtual BoxAnswer ask(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons) = 0;
};
