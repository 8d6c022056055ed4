// The help viewer of this platform: the help file's HTML twin in a help window of ours.
#include "platform/qthelpviewer.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

bool QtHelpViewer::showContents(QWidget* owner, const QString& helpFile)
{
    const QFileInfo asked(helpFile);
    const QFileInfo html(asked.dir().filePath(asked.completeBaseName() + QLatin1String(".html")));
    if (!html.isFile() || !html.isReadable())
        return false;

    // One help window at a time, as with the classic viewer: asking again shows the contents there.
    if (!m_window || m_window->parentWidget() != owner) {
        delete m_window;
        m_window = new QTextBrowser(owner);
        m_window->setWindowFlag(Qt::Window);
        m_window->setObjectName(QStringLiteral("helpviewer"));
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setOpenExternalLinks(true);
        m_window->resize(640, 600);
    }
    m_window->setSource(QUrl::fromLocalFile(html.absoluteFilePath()));
    m_window->setWindowTitle(m_window->documentTitle().isEmpty() ? html.fileName() : m_window->documentTitle());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}
