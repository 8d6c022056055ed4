// The closing animation: an arrow at a circle, then a heart, a blinking line, and the end.
#include "info/endingwindow.h"

#include "platform/appinfo.h"
#include "dialogs/dialoglayout.h"
#include "platform/fonts.h"
#include "sound/mediacontrol.h"
#include "sound/soundendwait.h"
#include "platform/programend.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/untrapped.h"
#include "platform/guardedhandlers.h"
#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// The text cycles through these three colours. blinking_Timer recognises a colour by exact
// equality, so a colour from outside this set sends the text back to green.
const QColor green(0x00, 0xC0, 0x00);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor blue(0x00, 0x00, 0xFF);

// The first scene's drawing: three blue lines forming an arrow that points up at a red circle.
class ArrowAndCircle final : public QWidget {
public:
    explicit ArrowAndCircle(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through the drawing to the window beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 3));
        // The circle is shrunk by half the 3-pixel pen on every side, so the stroke stays inside
        // the 975-twip box instead of being clipped at its edges.
        p.drawEllipse(QRectF(twipsRect(6120, 1080, 975, 975)).adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap));
        // All three lines meet at this point. The first, long line is the shaft, and the two
        // shorter lines are the barbs.
        const QPoint tip = twipsPoint(6480, 2160);
        p.drawLine(tip, twipsPoint(6000, 3480));
        p.drawLine(twipsPoint(6600, 2640), tip);
        p.drawLine(twipsPoint(6120, 2400), tip);
    }
};

// The second scene's heart: a red outline on a transparent background, drawn to its box.
class Heart final : public QWidget {
public:
    explicit Heart(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(twipsRect(2280, 600, 3210, 3585));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The path is written in fractions of the widget's own size, so the heart scales with its
        // box. It starts at the dip at (0.5, 0.28), goes round the left lobe down to the point at
        // (0.5, 0.94), and comes back up round the right lobe.
        const qreal w = width();
        const qreal h = height();
        QPainterPath heart;
        heart.moveTo(w * 0.5, h * 0.28);
        heart.cubicTo(w * 0.5, h * 0.1, w * 0.08, h * 0.02, w * 0.06, h * 0.3);
        heart.cubicTo(w * 0.05, h * 0.55, w * 0.35, h * 0.72, w * 0.5, h * 0.94);
        heart.cubicTo(w * 0.65, h * 0.72, w * 0.95, h * 0.55, w * 0.94, h * 0.3);
        heart.cubicTo(w * 0.92, h * 0.02, w * 0.5, h * 0.1, w * 0.5, h * 0.28);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(heart);
    }
};

} // namespace

EndingWindow::EndingWindow(const AppInfo& app, Services& services, UntrappedErrors& untrapped)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_services(services),
      m_untrapped(untrapped),
      m_sound(services.media.create(MediaKind::Wave))
{
    setObjectName(QStringLiteral("Ending"));
    setWindowTitle(app.edition().caption);
    setFixedSize(twipsSize(7500, 7410));
    placeWindow(this, WindowPlacement::CentredOnScreen);

    // Layers, bottom first: the picture (painted by the window), the heart, circle and arrow, the text.
    m_heart = new Heart(this);
    m_heart->setObjectName(QStringLiteral("Hjerte"));
    // The heart stays hidden until Timer1_Timer swaps it in for the arrow.
    m_heart->hide();
    // The arrow is created after the heart, so it lies above the heart in the stacking order.
    m_arrow = new ArrowAndCircle(this);
    m_arrow->setObjectName(QStringLiteral("cirkel"));

    m_label = new QLabel(QStringLiteral("Velmorasin"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setFont(designFont("Arial", app.edition().endingTextPoints));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text starts green, the first colour of the blinking cycle.
    setTextColour(m_label, green);

    // makeWindowTimer returns stopped timers, and only blinking and Timer1 are started here. At
    // 250 ms the text changes colour four times a second, so one full green-yellow-blue cycle
    // takes 750 ms.
    m_closer = makeWindowTimer(this, "closer", 1, m_untrapped, &EndingWindow::closer_Timer);
    m_blinking = makeWindowTimer(this, "blinking", 250, m_untrapped, &EndingWindow::blinking_Timer);
    // Timer1 keeps repeating. Each later tick sets the same scene again, which changes nothing
    // visible.
    m_timer1 = makeWindowTimer(this, "Timer1", 2646, m_untrapped, &EndingWindow::Timer1_Timer);
    // nowave ends the program whatever state the sound is in. Its 4026 ms interval is the longest
    // of the four timers.
    m_nowave = makeWindowTimer(this, "nowave", 4026, m_untrapped, &EndingWindow::nowave_Timer);
    // The wait is given the sound and both the closer and nowave timers, so it must be created
    // after all of them.
    m_soundWait = std::make_unique<SoundEndWait>(*m_sound, *m_closer, *m_nowave);

    // The load: picture, closing sound (whatever the sound switch says), the text across the window.
    m_picture = QPixmap(app.path(QStringLiteral("\\pic\\kv2_13.jpg")));
    // The closing sound plays as soon as the window is built, before it is shown.
    m_sound->play(app.path(QStringLiteral("\\sfx\\end.wav")));
    // The text spans the whole width at 6840 twips and is 540 twips tall, so its bottom (7380)
    // stays inside the 7410-twip window.
    m_label->setGeometry(0, twips(6840), width(), twips(540));

    // The callback runs through the guard, as the timer handlers do, so an error in closer_Timer
    // does not escape into the event loop.
    m_soundWait->start(this, [this] { m_untrapped.guard([this] { closer_Timer(); }); });
    m_blinking->start();
    m_timer1->start();
}

EndingWindow::~EndingWindow() = default;

void EndingWindow::closer_Timer()
{
    // Until the wait reports that the sound has ended, this returns and does nothing.
    if (m_soundWait->ended())
        m_services.programEnd.endNow(0);
}

void EndingWindow::blinking_Timer()
{
    const QColor now = m_label->palette().color(QPalette::WindowText);
    const QColor next = now == green ? yellow : now == yellow ? blue : green;
    setTextColour(m_label, next);
}

void EndingWindow::Timer1_Timer()
{
    m_arrow->hide();
    m_heart->show();
    // The second scene: the arrow and circle give way to the heart, and the text changes.
    m_label->setText(QStringLiteral("Tavunomi!"));
}

void EndingWindow::nowave_Timer()
{
    // Exit code 0, the same code as the normal end in closer_Timer.
    m_services.programEnd.endNow(0);
}

void EndingWindow::paintEvent(QPaintEvent*)
{
    // Without the picture the window keeps its default background.
    if (!m_picture.isNull())
        QPainter(this).drawPixmap(0, 0, m_picture);
}

void EndingWindow::closeEvent(QCloseEvent* event)
{
    // Neither closed nor skipped: only the end of the sound ends it.
    event->ignore();
}
