// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/game_window.h"

#include <QKeyEvent>

#include <ctime>

#include "platform/cursors.h"
#include "platform/language.h"
#include "platform/pixel_art.h"
#include "platform/russian_keys.h"
#include "platform/sound.h"
#include "platform/window_placement.h"
#include "rules/new_game.h"
#include "rules/player_actions.h"
#include "rules/turn.h"
#include "screen/accessible_names.h"
#include "screen/form_panels.h"
#include "screen/journal_window.h"
#include "screen/journal_wording.h"
#include "screen/pixel_box.h"
#include "screen/spoken_texts.h"
#include "ui_game_window.h"

namespace trivens {

namespace {

const char* const DEFAULT_PLAYER_NAME = "Валеонис";

constexpr int FRAME_TICK_MS = 40;

// The form's fonts carry the design's character heights in pixels where Designer can
// only write point sizes: read them as pixels, so text scales with the window.
void UsePixelFontSizes(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSize() <= 0)
            continue;
        QFont f = w->font();
        f.setPixelSize(f.pointSize());
        w->setFont(f);
    }
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

GameWindow::GameWindow(const SpriteSheets& sheets, QWidget* menuWindow, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::GameWindow>()), sheets(sheets),
      state(std::make_unique<Game>()),
      playerName([] { return QString::fromUtf8(DEFAULT_PLAYER_NAME); }) {
    // The one seeding of the game's generator.
    state->random.Seed(static_cast<unsigned>(std::time(nullptr)));
    setUpForm();
    frameTick.setInterval(FRAME_TICK_MS);
    connect(&frameTick, &QTimer::timeout, this, &GameWindow::stepFrames);
    statsPanel = std::make_unique<StatsPanel>(*this);
    helpPanel = std::make_unique<HelpPanel>(*this);
    board = std::make_unique<BoardPlay>(*this);
    gameKeeping = std::make_unique<GameKeeping>(*this);
    gameFiles = std::make_unique<GameFiles>(*this);
    gameEnd = std::make_unique<GameEnd>(*this);
    gameMenus = std::make_unique<GameMenus>(*this);
    connect(ui->turnButton, &QPushButton::clicked, this, &GameWindow::endTurn);
    connect(ui->statsPanel->form.mutationButton, &QPushButton::clicked, this,
            &GameWindow::switchMutationMode);
    watchButtons();
    setUpPictures(menuWindow);
    installScreenRequests();
    GiveAccessibleNames(this);
    boardReader = new BoardReader(*state, pictures->Cursor, ui->boardFrame->form.boardView, this);
    ui->boardFrame->form.boardView->setFocus();
}

GameWindow::~GameWindow() = default;

void GameWindow::setUpForm() {
    ui->setupUi(this);
    // The buttons in the order of the keyboard, wherever their panels are.
    QWidget* mutation = ui->statsPanel->form.mutationButton;
    QWidget::setTabOrder(ui->turnButton, mutation);
    QWidget::setTabOrder(mutation, ui->boardFrame->form.helpPanel->form.helpCloseButton);
    ui->FormLayout->setMenuBar(ui->menuBar);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->settingsMenu->menuAction()->setVisible(false);
    platform::UsePixelArtIcons(this);
    UsePixelFontSizes(this);
    platform::CentreWhenShown(this);
}

// The buttons take the command keys, and a button held and moved shows the player's
// values as the captions do.
void GameWindow::watchButtons() {
    for (QPushButton* b : {ui->turnButton, ui->statsPanel->form.mutationButton,
                           ui->boardFrame->form.helpPanel->form.helpCloseButton}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
}

void GameWindow::setUpPictures(QWidget* menuWindow) {
    pictures = std::make_unique<BoardPictures>(*state);
    pictures->ShowMarks(ui->marksAction->isChecked());
    Ui::BoardPanelForm& boardPanel = ui->boardFrame->form;
    Ui::TitlePanelForm& title = ui->titlePanel->form;
    boardPanel.boardView->showPicture(&pictures->BoardBuffer().image());
    title.rightHeart->showPicture(&pictures->HeartBuffer().image());
    title.leftHeart->showPicture(&pictures->HeartBuffer().image());
    cursors[1] = platform::LoadCursorByName("CURS");
    cursors[2] = platform::LoadCursorByName("CURSPOLE");
    cursors[3] = platform::LoadCursorByName("CURSTRV");
    if (menuWindow) {
        menuWindow->setCursor(cursors[1]);
        for (const char* name : {"newGameButton", "settingsButton", "exitButton"})
            if (QWidget* button = menuWindow->findChild<QWidget*>(name))
                button->setCursor(cursors[2]);
    }
    ui->statsPanel->form.mutationButton->setCursor(cursors[2]);
    ui->turnButton->setCursor(cursors[2]);
    boardPanel.boardView->setCursor(cursors[3]);
    boardPanel.helpPanel->form.helpText->viewport()->setCursor(Qt::ArrowCursor);
}

// What the rules tell the player, each to the part that shows it; every message and hint
// also goes into the journal.
void GameWindow::installScreenRequests() {
    ScreenRequests& s = state->screen;
    s.PlaySound = [](Cue cue, Playback playback) {
        platform::PlayCue(QString::fromLatin1(CueFileName(cue)), playback == Playback::Sync);
    };
    s.ShowMessage = [this](const std::string& text) {
        gameKeeping->record(text);
        gameEnd->showMessage(Text(text));
    };
    s.ShowNews = [this](const std::string& text) { gameKeeping->showNews(text); };
    s.ShowHint = [this](const std::string& text) {
        gameKeeping->recordHint(text);
        // The hint of a battle the player lost is not said: the news of it follows, in a
        // box or in the journal, and says it.
        const QString hint = Text(text);
        if (JournalLineOfHint(*state, hint))
            statsPanel->SayHint(hint);
        else
            statsPanel->ShowHint(hint);
    };
    s.ShowStats = [this](int index) { statsPanel->ShowStats(index); };
    s.PaintAffordable = [this] { statsPanel->PaintAffordable(); };
    s.GameOver = [this] { afterRule.whenFree("menu", [this] { gameEnd->EndOfGame(); }); };
    s.SetMutationMode = [this](bool on) { statsPanel->setMutationMode(on); };
    s.SetTurnCaption = [this](const std::string& caption) {
        ui->turnButton->setText(Text(caption));
        boardReader->say(Text(caption));
    };
    s.Translate = [](const char* text) { return platform::Translated(text).toStdString(); };
}

void GameWindow::setPlayerNameSource(std::function<QString()> source) {
    playerName = std::move(source);
}

void GameWindow::runRule(const std::function<void()>& rule) {
    afterRule.run(rule);
}

void GameWindow::runWhenFree(const std::string& name, std::function<void()> command) {
    afterRule.whenFree(name, std::move(command));
}

void GameWindow::startShowing() {
    if (!ready) {
        helpPanel->hideHelp();
        statsPanel->setMutationMode(false);
        pictures->Cursor.Select(NewGame(*state, playerName().toStdString()));
        gameKeeping->beginNewGame();
        ui->turnButton->setText(Text(TurnCaption(*state)));
        state->quickBattle = ui->quickBattleAction->isChecked() ? 1 : 0;
        statsPanel->PaintAffordable();
        statsPanel->ShowStats(PLAYER);
        ready = true;
    }
    frameTick.start();
    drawNow();
}

// A game set up, loaded or shown again is on screen as it stands, without waiting for the
// next tick; that tick then finds the pictures current, so the animations keep their pace.
void GameWindow::drawNow() {
    const QRegion board = pictures->ComposeBoard(sheets);
    showComposed(board, pictures->ComposeHeart(sheets));
}

void GameWindow::stepFrames() {
    const QRegion board = pictures->TickBoard(sheets);
    showComposed(board, pictures->TickHeart(sheets));
}

void GameWindow::showComposed(const QRegion& board, bool heart) {
    Ui::TitlePanelForm& title = ui->titlePanel->form;
    const QRegion hearts = heart ? QRegion(title.rightHeart->rect()) : QRegion();
    RepaintNow({{ui->boardFrame->form.boardView, board},
                {title.rightHeart, hearts},
                {title.leftHeart, hearts}});
}

void GameWindow::endTurn() {
    gameKeeping->resolveTurn([this] { runRule([this] { EndTurn(*state); }); });
    boardReader->cellsChanged();
    gameKeeping->keepGame();
}

void GameWindow::switchMutationMode() {
    runRule([this] { SwitchMutationMode(*state); });
    if (!statsPanel->mutationMode())
        boardReader->say(MutationCancelledText());
}

bool GameWindow::handleCommandKey(int key, Qt::KeyboardModifiers shift) {
    // The keys act by their place on the keyboard, also with the Russian layout; Shift,
    // Ctrl and Alt do not matter.
    struct KeyCommand {
        int key;
        int russianKey;
        void (*action)(GameWindow&);
    };
    static constexpr KeyCommand COMMANDS[] = {
        {Qt::Key_H, 0x0420 /* Р */, [](GameWindow& w) { w.endTurn(); }},
        {Qt::Key_M, 0x042C /* Ь */, [](GameWindow& w) { w.switchMutationMode(); }},
        {Qt::Key_Delete, Qt::Key_Delete, [](GameWindow& w) { w.backToMenu(); }},
        {Qt::Key_Escape, Qt::Key_Escape, [](GameWindow& w) { w.exitProgram(); }},
        {Qt::Key_F1, Qt::Key_F1, [](GameWindow& w) { w.help().toggleHelp(); }},
    };
    for (const KeyCommand& c : COMMANDS)
        if (key == c.key || key == c.russianKey) {
            c.action(*this);
            return true;
        }
    return board->handleBoardKey(key, shift);
}

void GameWindow::backToMenu() {
    frameTick.stop();
    done(QDialog::Accepted);
}

void GameWindow::exitProgram() {
    emit exitRequested();
}

void GameWindow::showAbout() {
    emit aboutRequested();
}

bool GameWindow::event(QEvent* event) {
    // A window manager or compositor may show the window without activating it (focus
    // that follows the mouse, a Wayland compositor that keeps the focus where it is):
    // the game is set up and the board runs from its showing all the same.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        startShowing();
    return QDialog::event(event);
}

// The buttons' keys are the window's commands; a button held and moved shows the player's
// values, as the captions do.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return handleCommandKey(key->key(), key->modifiers());
    }
    if (event->type() == QEvent::MouseMove)
        statsPanel->hoverCaption(watched->objectName());
    return QDialog::eventFilter(watched, event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Keys typed into the help text stay there, Esc included; F1 closes the help.
    if (helpPanel->hasKeys() && event->key() != Qt::Key_F1) {
        event->accept();
        return;
    }
    if (handleCommandKey(event->key(), event->modifiers()) ||
        platform::OpenMenuByKey(ui->menuBar, event))
        return;
    QDialog::keyPressEvent(event);
}

void GameWindow::done(int result) {
    frameTick.stop();
    gameKeeping->journalWindow().hide();
    gameKeeping->keepGame();
    QDialog::done(result);
}

} // namespace trivens
