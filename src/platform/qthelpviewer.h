// The help viewer of this platform: the help file's HTML twin in a help window of ours.
#pragma once

#include "platform/helpviewer.h"

#include <QPointer>
#include <QTextBrowser>

class QtHelpViewer final : public HelpViewer {
public:
    // There is no Windows Help viewer here: the help is read from the file of the same base
    // name with ".html" beside the one asked for (Kveng.hlp -> Kveng.html).
    bool showContents(QWidget* owner, const QString& helpFile) override;

    // The help window while it is open.
    QTextBrowser* window() const { return m_window; }

private:
    QPointer<QTextBrowser> m_window;
};
