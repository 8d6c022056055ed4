// The main window: board layout, picture change, placement frames, new game and the load.
#include "board/mainwindow.h"

#include "platform/appinfo.h"
#include "platform/clock.h"
#include "board/circleshape.h"
#include "info/commandcontext.h"
#include "info/completionwindow.h"
#include "info/endingwindow.h"
#include "info/helpcommands.h"
#include "board/keyboard.h"
#include "dialogs/languagewindow.h"
#include "dialogs/optionsdialog.h"
#include "platform/pictureloader.h"
#include "board/pieceimage.h"
#include "platform/programend.h"
#include "platform/prompter.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "game/shuffle.h"
#include "board/solutionwindow.h"
#include "platform/twips.h"
#include "platform/windowmover.h"
#include "platform/guardedhandlers.h"
#include "platform/runtimeerror.h"
#include "game/gamesession.h"
#include "platform/untrapped.h"
#include "game/settingstable.h"
#include "game/variabler.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Sizes are in twips. Pieces 855 wide placed every 840 overlap their neighbours by 15 twips.
constexpr int pieceStep = 840;
constexpr int pieceSize = 855;
// A 135-twip marker placed 360 into a 855-twip piece covers 480–615 from the board edge for piece
// 0. Its centre, 547.5, is the piece's centre: 120 + 855 / 2.
constexpr int markerOffset = 360;
constexpr int markerSize = 135;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // A fixed text wider than its designed box would be cut off with another face than the designer's.
    geometry.setWidth(std::max(geometry.width(), label->fontMetrics().horizontalAdvance(text)));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}
}

MainWindow::MainWindow(Variabler& v, const AppInfo& app, Services& services, UntrappedErrors& untrapped)
    : m_v(v),
      m_app(app),
      m_services(services),
      m_untrapped(untrapped),
      m_sound(services.media.create(MediaKind::Wave)),
      m_music(services.media.create(MediaKind::Midi)),
      m_playback(v, *m_sound, *m_music)
{
    setObjectName(QStringLiteral("raredudoz"));
    setWindowTitle(app.edition().caption);
    // A fixed single border with a close box, and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    buildBoard();
    buildMenus();
    // The window keeps the size of its board and menu bar: the window manager is told minimum = maximum.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildBoard()
{
    const MainWindowLayout& layout = m_app.edition().mainLayout;
    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("board"));
    board->setFixedSize(twipsSize(layout.windowSize.width(), layout.windowSize.height()));
    setCentralWidget(board);
    move(twipsPoint(layout.windowPos.x(), layout.windowPos.y()));

    for (int i = 0; i < BoardState::pieceCount; ++i) {
        // Piece i sits in column i % 4 and row i / 4. For example, i = 6 lands at (120 + 1680, 120
        // + 840) = (1800, 960).
        const int c = i % 4;
        const int r = i / 4;
        auto* piece = new PieceImage(board);
        piece->setObjectName(QStringLiteral("img_spil_%1").arg(i));
        // Only the first piece's place comes from the edition's layout. The rest follow the grid.
        const QPoint at = i == 0 ? layout.firstPiece : QPoint(120 + pieceStep * c, 120 + pieceStep * r);
        piece->setGeometry(twipsRect(at.x(), at.y(), pieceSize, pieceSize));
        piece->setFramed(true);
        // Each click runs inside the untrapped-error guard, with the piece's index captured at
        // creation.
        connect(piece, &PieceImage::clicked, this, [this, i] { m_untrapped.guard([&] { img_spil_Click(i); }); });
        connect(piece, &PieceImage::rightPressed, this, &MainWindow::popupMenuRequested);
        m_pieces[i] = piece;
    }
    // The markers come after the pieces so they are drawn above them.
    for (int i = 0; i < BoardState::pieceCount; ++i) {
        auto* marker = new CircleShape(board);
        marker->setObjectName(QStringLiteral("cirkel_%1").arg(i));
        // Marker i takes the same column and row as piece i. For example, i = 5 sits at (1320,
        // 1320), centred on its piece.
        marker->setGeometry(twipsRect(120 + markerOffset + pieceStep * (i % 4), 120 + markerOffset + pieceStep * (i / 4),
                                      markerSize, markerSize));
        marker->hide();
        m_markers[i] = marker;
    }

    // The holding image starts hidden. A swap gives it the picture that the first marked piece
    // held.
    m_hlp = new PieceImage(board);
    m_hlp->setObjectName(QStringLiteral("img_hlp"));
    m_hlp->setGeometry(twipsRect(layout.hlpPos.x(), layout.hlpPos.y(), 735, 735));
    m_hlp->hide();

    makeLabel(board, "Label1", m_app.edition().timeLabel, twipsRect(120, 3600, 375, 195), Qt::AlignLeft);
    // Minutes align right and seconds align left, so both sit against the colon label between
    // them.
    m_min = makeLabel(board, "Min", QString(), twipsRect(layout.minPos.x(), layout.minPos.y(), 180, 195),
                      Qt::AlignRight);
    makeLabel(board, "Label2", QStringLiteral(":"), twipsRect(layout.label2Pos.x(), layout.label2Pos.y(), 45, 195),
              Qt::AlignLeft);
    m_sek = makeLabel(board, "Sek", QString(), twipsRect(layout.sekPos.x(), layout.sekPos.y(), 180, 195),
                      Qt::AlignLeft);

    // Ticks every 1000 ms into Tid_Timer through the untrapped-error guard.
    m_tid = makeWindowTimer(this, "Tid", 1000, m_untrapped, &MainWindow::Tid_Timer);
    // The one place the clock is switched, as the session decides; starting it again restarts its second.
    connect(&m_v.session, &GameSession::clockSwitched, m_tid,
            [tid = m_tid](bool run) { run ? tid->start() : tid->stop(); });
}

void MainWindow::buildMenus()
{
    const auto addEntries = [this](QMenu* menu, const QList<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            // A caption of "-" makes a separator. It still receives the name, shortcut, visibility
            // and triggered connection like any entry.
            QAction* action = entry.caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(entry.caption);
            action->setObjectName(entry.name);
            action->setShortcut(entry.shortcut);
            // Hidden entries are also disabled, not only removed from view.
            action->setVisible(!entry.hidden);
            action->setEnabled(!entry.hidden);
            connect(action, &QAction::triggered, this, [this, name = entry.name] { runCommand(name); });
        }
    };
    for (const Menu& design : m_app.edition().menuBar) {
        QMenu* menu = menuBar()->addMenu(design.caption);
        menu->setObjectName(design.name);
        addEntries(menu, design.entries);
    }
    const Menu& popup = m_app.edition().popup;
    // The popup is kept on the menu bar with its title hidden, so it never shows there. It opens
    // only at the point passed with popupMenuRequested.
    m_popup = menuBar()->addMenu(popup.caption);
    m_popup->setObjectName(popup.name);
    m_popup->menuAction()->setVisible(false);
    addEntries(m_popup, popup.entries);
    connect(this, &MainWindow::popupMenuRequested, m_popup, [this](const QPoint& at) { m_popup->popup(at); });
}

void MainWindow::runCommand(const QString& name)
{
    // Built once. Menu and popup names may share one handler, and a name absent from the table,
    // such as a separator's, does nothing.
    static const std::map<QString, void (MainWindow::*)()> commands = {
        {QStringLiteral("mnu_filer_nyt_spil"), &MainWindow::newGame},
        {QStringLiteral("pop_new"), &MainWindow::newGame},
        {QStringLiteral("mnu_flier_afslut"), &MainWindow::quit},
        {QStringLiteral("pop_quit"), &MainWindow::quit},
        {QStringLiteral("men_hlp_loes"), &MainWindow::men_hlp_loes_Click},
        {QStringLiteral("pop_sol"), &MainWindow::pop_sol_Click},
        {QStringLiteral("men_opt_opt"), &MainWindow::men_opt_opt_Click},
        {QStringLiteral("pop_set"), &MainWindow::pop_set_Click},
        {QStringLiteral("men_opt_lan"), &MainWindow::men_opt_lan_Click},
        {QStringLiteral("men_hlp_about"), &MainWindow::men_hlp_about_Click},
        {QStringLiteral("pop_about"), &MainWindow::men_hlp_about_Click},
        {QStringLiteral("men_hlp_hlp"), &MainWindow::men_hlp_hlp_Click},
        {QStringLiteral("pop_hlp_hlp"), &MainWindow::men_hlp_hlp_Click},
        {QStringLiteral("men_hlp_readme"), &MainWindow::men_hlp_readme_Click},
        {QStringLiteral("pop_readme"), &MainWindow::men_hlp_readme_Click},
    };
    if (const auto it = commands.find(name); it != commands.end())
        m_untrapped.guard([&] { (this->*it->second)(); });
}

void MainWindow::men_opt_opt_Click()
{
    if (bringOptionsForward())
        return;
    // A modal dialog living on this stack frame. m_options points to it so bringOptionsForward can
    // find it while exec runs.
    OptionsDialog options(this, *this, m_playback, m_v, m_app, m_services, m_untrapped);
    m_options = &options;
    options.exec();
}

void MainWindow::pop_set_Click()
{
    if (bringOptionsForward())
        return;
    // Ownerless and non-modal, it deletes itself when closed.
    m_options = new OptionsDialog(nullptr, *this, m_playback, m_v, m_app, m_services, m_untrapped);
    m_options->setAttribute(Qt::WA_DeleteOnClose);
    m_options->show();
    // Shown without an owner, it takes the keys only when asked to.
    m_options->activateWindow();
}

bool MainWindow::bringOptionsForward()
{
    // Two dialogs would each apply and save their own choices on OK, the older undoing the newer.
    if (!m_options || !m_options->isVisible())
        return false;
    // The clock is held again because a new game may have restarted it while the dialog stood.
    m_v.session.hold(m_options);
    m_options->raise();
    m_options->activateWindow();
    return true;
}

void MainWindow::men_opt_lan_Click()
{
    LanguageWindow language(this);
    language.exec();
}

void MainWindow::newGame()
{
    shufflepic();
    markpieces();
}

void MainWindow::quit()
{
    close();
}

void MainWindow::men_hlp_loes_Click()
{
    showSolution(false);
}

void MainWindow::pop_sol_Click()
{
    showSolution(true);
}

CommandContext MainWindow::commandContext()
{
    return {m_v, m_app, m_services, m_playback, *m_sound, this};
}

void MainWindow::men_hlp_about_Click()
{
    aboutCommand(commandContext(), m_about);
}

void MainWindow::men_hlp_hlp_Click()
{
    helpCommand(commandContext());
}

void MainWindow::men_hlp_readme_Click()
{
    readmeCommand(commandContext());
}

void MainWindow::showSolution(bool chargeAfterFinish)
{
    playwave(m_v.snd_solution);
    m_v.session.chargeSolution(chargeAfterFinish);
    // The clock labels are refreshed before the modal window opens, so the penalty shows at once.
    showClock();
    SolutionWindow help(this, m_grid);
    help.exec();
}

void MainWindow::Form_Load()
{
    // In editions that do not trap load errors, a RuntimeError leaves Form_Load and reaches the
    // caller. Only RuntimeError is caught; any other exception passes through.
    if (!m_app.edition().loadTrapsErrors) {
        loadSteps();
        return;
    }
    try {
        loadSteps();
    } catch (const RuntimeError& error) {
        loadFailed(error);
    }
}

void MainWindow::loadSteps()
{
    m_v.pic_folder = m_app.path(QStringLiteral("\\pic"));
    // The board is reset before the first picture is set, so skiftpic shuffles a new board.
    m_v.session.newBoard();
    // An empty saved picture falls back to the edition's default picture.
    m_v.current_picture = m_v.lastpicture.isEmpty() ? m_app.path(m_app.edition().defaultPicture) : m_v.lastpicture;
    skiftpic(m_v.current_picture);
    const bool fallsBack = !m_app.edition().settingsHaveDefaults;
    const QLatin1String defaultMusic(settingOf(&Variabler::lastmidi).defaultValue);
    // The default tune's path is passed only where the settings carry no defaults of their own.
    // Other editions pass an empty string.
    m_playback.startMusicAtLoad(fallsBack ? m_app.path(defaultMusic) : QString());
}

void MainWindow::loadFailed(const RuntimeError& error)
{
    const LoadErrorTexts& texts = m_app.edition().loadErrors;
    // Any error other than a missing file gets a single box, and the program goes on.
    if (error.number() != errnum::FileNotFound) {
        m_services.prompter.ask(error.description(), texts.otherErrorTitle, BoxIcon::Error, BoxButtons::Ok);
        return;
    }
    m_services.prompter.ask(error.description() + QLatin1String("\r\n\r\n") + texts.clearSetupHint,
                            texts.fileNotFoundTitle, BoxIcon::Error, BoxButtons::Ok);
    if (m_services.prompter.ask(texts.rensaroQuestion, texts.rensaroTitle, BoxIcon::None, BoxButtons::YesNo)
        == BoxAnswer::Yes) {
        // The settings cleaner takes "0"; it starts in the installation folder, which holds it.
        m_services.shell.startProgram(m_app.path(QStringLiteral("\\Rensaro")), {QStringLiteral("0")},
                                      m_app.installFolder());
    }
    // The program ends whatever the player answered.
    m_services.programEnd.endNow(0);
}

QSize MainWindow::pictureDecodeSize() const
{
    // The cell size in device pixels is rounded up. For example, if twips(pieceSize) gave 57.0 at
    // a ratio of 1.5, the cell would be ceil(85.5) = 86. The picture is decoded at the grid's
    // columns and rows times that.
    const int cell = static_cast<int>(std::ceil(twips(pieceSize) * devicePixelRatioF()));
    return {cell * PictureGrid::columns, cell * PictureGrid::rows};
}

void MainWindow::skiftpic(const QString& file)
{
    const QImage picture = loadPicture(file, pictureDecodeSize());
    m_grid.setSource(picture);
    // The session hears of the new picture before the shuffle that starts a game on it.
    m_v.session.pictureChanged();
    shufflepic();
    markpieces();
}

void MainWindow::markpieces()
{
    for (int i = 0; i < BoardState::pieceCount; ++i)
        m_pieces[i]->setFramed(m_v.session.misplaced(i));
}

void MainWindow::shufflepic()
{
    // The lambda supplies the seconds since midnight from the clock service.
    const auto order = shuffledOrder(m_random, [this] { return m_services.clock.secondsSinceMidnight(); });
    // The new-game sound plays only when the session reports that a new game began.
    if (m_v.session.newGame(order))
        playwave(m_v.snd_newgame);
    showClock();
    showPieces();
}

void MainWindow::showPieces()
{
    // Each piece shows the grid cell named by the board's picture object for that piece.
    for (int k = 0; k < BoardState::pieceCount; ++k)
        m_pieces[k]->setPicture(m_grid.cell(m_v.session.board().pieces[k]));
}

void MainWindow::showMarkers()
{
    // Between events only the first marked piece shows its marker.
    for (int i = 0; i < BoardState::pieceCount; ++i)
        m_markers[i]->setVisible(i == m_v.session.board().sel_first);
}

void MainWindow::showClock()
{
    m_sek->setText(QString::number(m_v.session.clock_sec()));
    m_min->setText(QString::number(m_v.session.clock_min()));
}

void MainWindow::img_spil_Click(int p)
{
    const PieceClick click = m_v.session.click(p);
    // An ignored click leaves markers, pictures and frames untouched.
    if (click.verdict == ClickResult::Ignored)
        return;
    showMarkers();
    if (click.verdict == ClickResult::Swapped) {
        // The holding image keeps what the first marked piece showed, which piece p shows now.
        m_hlp->setPicture(m_grid.cell(m_v.session.board().pieces[p]));
        showPieces();
        playwave(m_v.snd_change);
    }
    // Frames are redrawn after every accepted click, so a piece loses its frame as soon as it is
    // in place.
    markpieces();
    if (click.finished)
        checkfinish();
}

void MainWindow::Tid_Timer()
{
    m_v.session.tick();
    showClock();
}

void MainWindow::checkfinish()
{
    // One completion window at a time: showing it again brings it forward.
    if (!m_faerdig)
        m_faerdig = new CompletionWindow(m_app, m_min->text(), m_sek->text());
    m_faerdig->show();
    m_faerdig->raise();
    // A window manager gives a new window without a title bar no focus of its own, and Enter must close it.
    m_faerdig->activateWindow();
    playwave(m_v.snd_finish);
}

void MainWindow::Form_KeyPress(QChar typed)
{
    // Characters outside the sixteen keys give -1 and are ignored. The others click the same way
    // as the mouse.
    if (const int piece = pieceForKey(typed); piece >= 0)
        img_spil_Click(piece);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Without keyboard play, or for a command key, the press goes to the base class unchanged.
    if (!m_app.edition().keyboardPlay || !typesCharacter(event->text(), event->modifiers())) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // typesCharacter has already ensured the text is non-empty, so front() is valid.
    m_untrapped.guard([&] { Form_KeyPress(event->text().front()); });
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    auto* label = qobject_cast<QLabel*>(childAt(event->position().toPoint()));
    const bool dragging = m_app.edition().dragByFreeSpot;
    // Where windows are not dragged by a free spot, the clock labels take no presses at all.
    if (label && !dragging)
        return;
    // A press that moveByFreeSpot takes as a drag opens no menu. Otherwise, a right press opens
    // the popup at the global cursor point.
    if (!moveByFreeSpot(dragging, this, event, label) && event->button() == Qt::RightButton)
        emit popupMenuRequested(event->globalPosition().toPoint());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted. m_closing makes a later close only close the window again,
    // without starting a second ending.
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    // Music and sound stop before the ending window appears.
    stopmidi();
    m_sound->stop();
    m_ending = new EndingWindow(m_app, m_services, m_untrapped);
    m_ending->show();
}
