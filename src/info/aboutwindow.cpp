// The About window of both editions and the About command that opens it.
#include "info/aboutwindow.h"

#include "platform/appinfo.h"
#include "info/commandcontext.h"
#include "platform/contact.h"
#include "dialogs/dialoglayout.h"
#include "platform/fonts.h"
#include "sound/mediacontrol.h"
#include "platform/pictureloader.h"
#include "sound/playback.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "info/slideshow.h"
#include "platform/twips.h"
#include "game/variabler.h"
#include "platform/windowmover.h"
#include "platform/windowplacement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

const QColor yellow(0xFF, 0xFF, 0x00);
const QColor red(0xFF, 0x00, 0x00);
const QColor blue(0x00, 0x00, 0xFF);
const QColor orange(0xFF, 0x80, 0x00);

// A transparent text; like the classic label it wraps within its box.
QLabel* styleText(QLabel* label, const char* name, const QString& text, const QRect& box, const QColor& colour,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft)
{
    styleLabel(label, name, box, font, colour, align);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}

// Our faces are wider than the designer's, so a text that would be cut off gets room: a single
// line widens to the right, a wrapped text grows within the frame.
void widenToFit(QLabel* label)
{
    const QRect needed = label->fontMetrics().boundingRect(label->rect(), label->alignment(), label->text());
    label->resize(std::max(label->width(), needed.width()), label->height());
}

// A wrapped text that needs more height first takes the room below it down to `lowest`, the frame's inner
// edge, and only then grows upward, so that it stays clear of the text above it.
void growToFit(QLabel* label, int lowest)
{
    const int needed = label->heightForWidth(label->width());
    if (needed <= label->height())
        return;
    QRect box = label->geometry();
    box.setBottom(std::max(box.bottom(), std::min(lowest, box.top() + needed - 1)));
    box.setTop(std::min(box.top(), box.bottom() - needed + 1));
    label->setGeometry(box);
}

// A text that acts on a click (pressed and released on it) and keeps the press from moving the window.
class LinkLabel final : public QLabel {
public:
    LinkLabel(QWidget* parent, const QString& tip, std::function<void()> onClick)
        : QLabel(parent), m_onClick(std::move(onClick))
    {
        setToolTip(tip);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// A push button whose caption wraps onto more lines when it is wider than the button.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         text());
    }
};

// The message-board address as its label shows it: a blank after the host's closing slash lets
// it wrap there (line breaking keeps a slash with the word before it).
QString wrappableAddress(const QString& address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    const qsizetype slash = address.indexOf(QLatin1Char('/'), scheme < 0 ? 0 : scheme + 3);
    return slash < 0 ? address : address.left(slash + 1) + QLatin1Char(' ') + address.mid(slash + 1);
}

} // namespace

AboutWindow::AboutWindow(Variabler& v, const AppInfo& app, Shell& shell, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_v(v), m_app(app), m_shell(shell)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    m_v.session.hold(this);
    // OK, and any other way the window goes, lets go of the clock.
    connect(this, &QDialog::finished, this, [this] { m_v.session.release(this); });
    Form_Load();
}

void AboutWindow::build()
{
    const AboutDesign& design = m_app.edition().about;
    setFixedSize(twipsSize(design.size.width(), design.size.height()));
    placeWindow(this, design.placement, design.pos);

    // Created bottom layer first: each control lies above the ones made before it.
    m_backPic = new QLabel(this);
    m_backPic->setObjectName(QStringLiteral("about_back_pic"));
    m_backPic->setScaledContents(true);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Image1"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setGeometry(twipsRect(design.frame));

    const QFont textFont = designFont("MS Sans Serif", 13.5, true);
    QFont linkFont = textFont;
    linkFont.setUnderline(true);
    m_copyright = styleText(new QLabel(this), "txt_about_copyright", {}, design.copyright, orange, font(),
                            Qt::AlignRight);
    m_trademark = styleText(new QLabel(this), "txt_about_trademark", {}, design.trademark, yellow, font());
    styleText(new QLabel(this), "Label1", design.comments, design.commentsBox, red, textFont);
    widenToFit(styleText(new LinkLabel(this, design.mailTip, [this] { Label2_Click(); }), "Label2", contactEmail(),
                         design.mailBox, blue, linkFont));
    styleText(new QLabel(this), "Label3", design.note, design.noteBox, red,
              designFont("MS Sans Serif", design.notePoints, true));
    if (design.messageBoardLink) {
        styleText(new LinkLabel(this, design.boardTip, [this] { Label4_Click(); }), "Label4",
                  wrappableAddress(messageBoardAddress()), design.boardBox, blue, linkFont);
    }

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmd_about_ok"));
    m_ok->setGeometry(twipsRect(design.ok));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &AboutWindow::cmd_about_ok_Click);
    if (design.pictureTextButton) {
        auto* pictureText = new WrappingButton(design.pictureButton, this);
        pictureText->setObjectName(QStringLiteral("cmd_pic"));
        pictureText->setGeometry(twipsRect(design.pictureButtonBox));
        connect(pictureText, &QPushButton::clicked, this, &AboutWindow::cmd_pic_Click);
    }
    m_ok->setFocus();

    m_slideTimer = new QTimer(this);
    m_slideTimer->setObjectName(QStringLiteral("Slide_timer"));
    m_slideTimer->setInterval(1000);
    connect(m_slideTimer, &QTimer::timeout, this, &AboutWindow::Slide_timer_Timer);
    m_slideTimer->start();
}

void AboutWindow::Form_Load()
{
    const Edition& edition = m_app.edition();
    m_backPic->setGeometry(rect());
    const QString version = m_app.versionText(edition.about.versionSuffix);
    setWindowTitle(QStringLiteral("About ") + version);
    m_trademark->setText(edition.version.trademark);
    m_copyright->setText(version + QLatin1Char(' ') + m_v.copyright_text);
    growToFit(m_copyright, m_frame->geometry().bottom() - m_frame->frameWidth());
    // The slides' paths are worked out once: each is looked up on disk.
    m_slides = slidePictures(m_app);
    m_v.slide_picture = m_slides.value(0);
    showslide(m_v.slide_picture);
}

void AboutWindow::showslide(const QString& path)
{
    // A picture that cannot be loaded leaves the last one standing rather than ending the game.
    try {
        m_backPic->setPixmap(QPixmap::fromImage(loadPicture(path, size() * devicePixelRatioF())));
    } catch (const RuntimeError&) {
    }
}

void AboutWindow::Slide_timer_Timer()
{
    const QString next = nextSlide(m_slides, m_v.slide_picture);
    if (next.isEmpty())
        return;
    m_v.slide_picture = next;
    showslide(next);
}

void AboutWindow::cmd_about_ok_Click()
{
    accept();
}

void AboutWindow::Label2_Click()
{
    m_shell.openLink(QStringLiteral("MailTo:") + contactEmail() + m_app.edition().about.mailSubject);
}

void AboutWindow::Label4_Click()
{
    m_shell.openLink(messageBoardAddress());
}

void AboutWindow::cmd_pic_Click()
{
    m_shell.startProgram(m_app.path(QStringLiteral("\\Lesaro")), {m_app.path(QStringLiteral("\\Picture.txt"))},
                         m_app.installFolder());
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc presses OK where OK is also the cancel button, and does nothing elsewhere.
    if (event->key() == Qt::Key_Escape) {
        if (m_app.edition().about.escPressesOk)
            m_ok->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::mousePressEvent(QMouseEvent* event)
{
    // Texts, the frame and the picture let presses through to here; links and buttons keep theirs.
    moveByFreeSpot(m_app.edition().dragByFreeSpot, this, event);
}

void aboutCommand(const CommandContext& context, QPointer<AboutWindow>& about)
{
    const AboutDesign& design = context.app.edition().about;
    const QString sound = context.app.path(QStringLiteral("\\sfx\\about.wav"));
    if (design.soundIgnoresSwitch)
        context.sound.play(sound);
    else
        context.playback.playwave(sound);
    if (about) {
        context.v.session.hold(about);
        about->raise();
        about->activateWindow();
        return;
    }
    about = new AboutWindow(context.v, context.app, context.services.shell, design.modal ? context.owner : nullptr);
    if (design.modal)
        about->exec();
    else
        about->show();
}
