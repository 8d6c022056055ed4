// Message boxes shown with QMessageBox.
#pragma once

#include "platform/prompter.h"

class QtPrompter final : public Prompter {
public:
    BoxAnswer ask(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons, QWidget* owner) override;
};
