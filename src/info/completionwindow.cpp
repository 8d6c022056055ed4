// The completion window of both editions.
#include "info/completionwindow.h"

#include "platform/appinfo.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/windowmover.h"
#include "platform/windowplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

CompletionWindow::CompletionWindow(const AppInfo& app, const QString& minutes, const QString& seconds)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_app(app)
{
    const Edition& edition = app.edition();
    setObjectName(QStringLiteral("faerdig"));
    // Never shown on a title bar, but it names the window to the desktop and assistive tools.
    setWindowTitle(edition.completion.title.trimmed());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(9450, 7350));
    placeWindow(this, WindowPlacement::CentredOnScreen);

    // The picture may be missing; the window then stands without it.
    const QPixmap picture(app.path(QStringLiteral("\\pic\\kv2_12.jpg")));
    QLabel* bagimage = nullptr;
    if (edition.completionPictureAsBackground) {
        m_background = picture;
    } else {
        bagimage = new QLabel(this);
        bagimage->setObjectName(QStringLiteral("bagimage"));
        bagimage->setGeometry(rect());
        bagimage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bagimage->setPixmap(picture);
    }

    auto* title = new QLabel(edition.completion.title, this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twipsRect(0, 0, 9495, 855));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(designFont("Arial", 36, true));

    m_tiden = new QLabel(edition.completion.timeFormat.arg(minutes, seconds), this);
    m_tiden->setObjectName(QStringLiteral("tiden"));
    m_tiden->setGeometry(twipsRect(120, 1680, 9135, 495));
    m_tiden->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tiden->setFont(designFont("Arial", 20.25, true));

    if (!bagimage) {
        // Designed above the texts; it never receives a picture.
        auto* empty = new QLabel(this);
        empty->setObjectName(QStringLiteral("bagImage"));
        empty->setGeometry(rect());
    }

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmd_faerdig_ok"));
    m_ok->setGeometry(twipsRect(4080, 6840, 1455, 375));
    m_ok->setFont(designFont("MS Sans Serif", 8.25));
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
}

void CompletionWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button; there is no cancel button, so Esc does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_ok->click();
}

void CompletionWindow::mousePressEvent(QMouseEvent* event)
{
    moveByFreeSpot(m_app.edition().dragByFreeSpot, this, event);
}

void CompletionWindow::paintEvent(QPaintEvent*)
{
    if (!m_background.isNull())
        QPainter(this).drawPixmap(0, 0, m_background);
}
