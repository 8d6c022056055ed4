// The splash screen of both editions.
#include "dialogs/splashwindow.h"

#include "platform/appinfo.h"
#include "dialogs/dialoglayout.h"
#include "platform/fonts.h"
#include "sound/mediacontrol.h"
#include "sound/soundendwait.h"
#include "dialogs/secondcopy.h"
#include "platform/services.h"
#include "game/settingstable.h"
#include "platform/twips.h"
#include "platform/untrapped.h"
#include "platform/guardedhandlers.h"
#include "game/variabler.h"
#include "platform/windowplacement.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

// The owner is null and the flags make a borderless splash window. The sound control for the
// start-up wave is made from the services before the body runs, so the body can already hand it to
// the sound wait.
SplashWindow::SplashWindow(Variabler& v, const AppInfo& app, Services& services, UntrappedErrors& untrapped,
                           std::function<void()> showMainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_v(v),
      m_app(app),
      m_services(services),
      m_untrapped(untrapped),
      m_showMainWindow(std::move(showMainWindow)),
      m_sound(services.media.create(MediaKind::Wave))
{
    const SplashDesign& design = app.edition().splash;
    setObjectName(QStringLiteral("splash"));
    // The design gives the size in twips, and twipsSize turns it into pixels. The size is fixed,
    // so the labels and the painted picture keep their design boxes.
    setFixedSize(twipsSize(design.size.width(), design.size.height()));
    placeWindow(this, design.placement, design.pos);

    // The note label is made only for an edition whose design has a note text. Its box is fixed in
    // twips and is not taken from the design.
    if (!design.note.isEmpty()) {
        styleLabel(new QLabel(this), "Label1", {960, 2520, 6495, 615}, designFont("MS Sans Serif", 24, true), Qt::red,
                   Qt::AlignLeft)
            ->setText(design.note);
    }
    m_programName = styleLabel(new QLabel(this), "Programname", design.programName, designFont("Arial", 24, true),
                               Qt::black, Qt::AlignHCenter);
    // Whether the program name wraps comes from the design. Form_Load later widens this label to
    // the whole window.
    m_programName->setWordWrap(design.programNameWraps);
    m_copyright = styleLabel(new QLabel(this), "Copyright", design.copyright, font(), Qt::yellow, Qt::AlignRight);

    // Each handler is given m_untrapped, so it runs through the untrapped-error guard. The
    // intervals are 1, 500 and 3000 ms.
    m_wavedone = makeWindowTimer(this, "wavedone", 1, m_untrapped, &SplashWindow::wavedone_Timer);
    m_closeform = makeWindowTimer(this, "closeform", 500, m_untrapped, &SplashWindow::closeform_Timer);
    m_nowave = makeWindowTimer(this, "nowave", 3000, m_untrapped, &SplashWindow::nowave_Timer);
    // This must come after the three timers are made, because the wait holds references to the
    // sound, the wavedone timer and the nowave timer.
    m_soundWait = std::make_unique<SoundEndWait>(*m_sound, *m_wavedone, *m_nowave);
}

// The destructor is defaulted here, where MediaControl and SoundEndWait are complete types. The
// header only declares them, so a destructor there could not destroy the unique_ptr members.
SplashWindow::~SplashWindow() = default;

void SplashWindow::Form_Load()
{
    const Edition& edition = m_app.edition();
    // Editions that check for a second copy in main skip the check here.
    if (!edition.secondCopyCheckInMain)
        refuseSecondCopy(m_services.instance, m_services.prompter, m_services.programEnd, edition.splash);

    const QString title = m_app.versionText(edition.splash.versionSuffix);
    // The title takes the window's whole width; where the design says so, from its left edge.
    QRect titleBox = m_programName->geometry();
    // Only the width changes. A centred title then centres over the whole window, not over its
    // design box.
    titleBox.setWidth(width());
    m_programName->setGeometry(titleBox);
    m_programName->setText(title);
    setWindowTitle(title);
    // This moves the box to x = 0 while keeping its y and height.
    if (edition.splash.programNameFromLeftEdge)
        m_programName->setGeometry(0, titleBox.y(), width(), titleBox.height());

    // The background is stretched to the whole window; a missing picture leaves it plain.
    m_background = QPixmap(m_app.path(QStringLiteral("\\pic\\kv_1.jpg")));
    m_sound->play(m_app.path(QStringLiteral("\\sfx\\startup.wav")));
    m_copyright->setText(m_v.copyright_text);
    // This turns the saved musicon and soundoff texts into flags and marks the coming game as the
    // run's first.
    setStartupFlags(m_v);
    // The callback runs wavedone_Timer under the same guard as the timer handlers.
    m_soundWait->start(this, [this] { m_untrapped.guard([this] { wavedone_Timer(); }); });
}

void SplashWindow::wavedone_Timer()
{
    // The isActive test stops repeated calls from restarting the countdown. If the end is seen at
    // time t, the splash closes at t + 500 ms, however often this runs after that.
    if (m_soundWait->ended() && !m_closeform->isActive())
        m_closeform->start();
}

void SplashWindow::closeform_Timer()
{
    // This is the normal close, 500 ms after the sound ended.
    unloadAndShowMain();
}

void SplashWindow::nowave_Timer()
{
    // This is the close that does not wait for the sound.
    unloadAndShowMain();
}

void SplashWindow::unloadAndShowMain()
{
    // All three timers stop, so no second close can fire from one of them.
    m_wavedone->stop();
    m_closeform->stop();
    m_nowave->stop();
    hide();
    // deleteLater defers the deletion to the event loop. That keeps this object, and
    // m_showMainWindow, alive while the next line runs.
    deleteLater();
    m_showMainWindow();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // drawPixmap with rect() scales the picture to the current window size.
    if (!m_background.isNull())
        QPainter(this).drawPixmap(rect(), m_background);
}
