// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/UGame.h"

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
#include "screen/pixel_box.h"
#include "ui_UGame.h"

namespace trivens {

namespace {

const char* const DEFAULT_PLAYER_NAME = "Валеонис";

constexpr int TIM_GAME_MS = 40;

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

TFGame::TFGame(const SpriteSheets& sheets, QWidget* menuWindow, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFGame>()), sheets(sheets),
      state(std::make_unique<Game>()),
      playerName([] { return QString::fromUtf8(DEFAULT_PLAYER_NAME); }) {
    // The one seeding of the game's generator.
    state->random.Seed(static_cast<unsigned>(std::time(nullptr)));
    setUpForm();
    timGame.setInterval(TIM_GAME_MS);
    connect(&timGame, &QTimer::timeout, this, &TFGame::Tim_GameTimer);
    statsPanel = std::make_unique<StatsPanel>(*this);
    helpPanel = std::make_unique<HelpPanel>(*this);
    board = std::make_unique<BoardPlay>(*this);
    gameKeeping = std::make_unique<GameKeeping>(*this);
    gameFiles = std::make_unique<GameFiles>(*this);
    gameEnd = std::make_unique<GameEnd>(*this);
    gameMenus = std::make_unique<GameMenus>(*this);
    connect(ui->HOD, &QPushButton::clicked, this, &TFGame::HODClick);
    connect(ui->Panel4->form.BMut, &QPushButton::clicked, this, &TFGame::BMutClick);
    watchButtons();
    FormCreate(menuWindow);
    installScreenRequests();
    GiveAccessibleNames(this);
    ui->HOD->setFocus();
}

TFGame::~TFGame() = default;

void TFGame::setUpForm() {
    ui->setupUi(this);
    // The buttons in the order of the keyboard, wherever their panels are.
    QWidget* mutation = ui->Panel4->form.BMut;
    QWidget::setTabOrder(ui->HOD, mutation);
    QWidget::setTabOrder(mutation, ui->Panel1->form.PHelp->form.BEndHelp);
    ui->FormLayout->setMenuBar(ui->MainMenu);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->N13->menuAction()->setVisible(false);
    platform::UsePixelArtIcons(this);
    UsePixelFontSizes(this);
    platform::CentreWhenShown(this);
}

// The buttons take the command keys, and a button held and moved shows the player's
// values as the captions do.
void TFGame::watchButtons() {
    for (QPushButton* b : {ui->HOD, ui->Panel4->form.BMut, ui->Panel1->form.PHelp->form.BEndHelp}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
}

void TFGame::FormCreate(QWidget* menuWindow) {
    pictures = std::make_unique<BoardPictures>(*state);
    Ui::BoardPanelForm& boardPanel = ui->Panel1->form;
    Ui::TitlePanelForm& title = ui->Panel3->form;
    boardPanel.GameBox->showPicture(&pictures->BoardBuffer().image());
    title.SerdceBox->showPicture(&pictures->HeartBuffer().image());
    title.SerdceBox2->showPicture(&pictures->HeartBuffer().image());
    cursors[1] = platform::LoadCursorByName("CURS");
    cursors[2] = platform::LoadCursorByName("CURSPOLE");
    cursors[3] = platform::LoadCursorByName("CURSTRV");
    if (menuWindow) {
        menuWindow->setCursor(cursors[1]);
        for (const char* name : {"BNewGame", "BNastroiki", "BExit"})
            if (QWidget* button = menuWindow->findChild<QWidget*>(name))
                button->setCursor(cursors[2]);
    }
    ui->Panel4->form.BMut->setCursor(cursors[2]);
    ui->HOD->setCursor(cursors[2]);
    boardPanel.GameBox->setCursor(cursors[3]);
    boardPanel.PHelp->form.Memo1->viewport()->setCursor(Qt::ArrowCursor);
}

// What the rules tell the player, each to the part that shows it; every message and hint
// also goes into the journal.
void TFGame::installScreenRequests() {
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
        statsPanel->ShowHint(Text(text));
    };
    s.ShowStats = [this](int index) { statsPanel->ShowStats(index); };
    s.PaintAffordable = [this] { statsPanel->PaintAffordable(); };
    s.GameOver = [this] { afterRule.whenFree("menu", [this] { gameEnd->EndOfGame(); }); };
    s.SetMutationMode = [this](bool on) { statsPanel->setMutationMode(on); };
    s.SetTurnCaption = [this](const std::string& caption) { ui->HOD->setText(Text(caption)); };
    s.Translate = [](const char* text) { return platform::Translated(text).toStdString(); };
}

void TFGame::setPlayerNameSource(std::function<QString()> source) {
    playerName = std::move(source);
}

void TFGame::runRule(const std::function<void()>& rule) {
    afterRule.run(rule);
}

void TFGame::runWhenFree(const std::string& name, std::function<void()> command) {
    afterRule.whenFree(name, std::move(command));
}

void TFGame::FormActivate() {
    if (!ready) {
        helpPanel->hideHelp();
        statsPanel->setMutationMode(false);
        pictures->Cursor.Select(NewGame(*state, playerName().toStdString()));
        gameKeeping->beginNewGame();
        ui->HOD->setText(Text(TurnCaption(*state)));
        state->quickBattle = ui->MenuGo->isChecked() ? 1 : 0;
        statsPanel->PaintAffordable();
        statsPanel->ShowStats(PLAYER);
        ready = true;
    }
    timGame.start();
    drawNow();
}

// A game set up, loaded or shown again is on screen as it stands, without waiting for the
// next tick; that tick then finds the pictures current, so the animations keep their pace.
void TFGame::drawNow() {
    const QRegion board = pictures->ComposeBoard(sheets);
    showComposed(board, pictures->ComposeHeart(sheets));
}

void TFGame::Tim_GameTimer() {
    const QRegion board = pictures->TickBoard(sheets);
    showComposed(board, pictures->TickHeart(sheets));
}

void TFGame::showComposed(const QRegion& board, bool heart) {
    Ui::TitlePanelForm& title = ui->Panel3->form;
    const QRegion hearts = heart ? QRegion(title.SerdceBox->rect()) : QRegion();
    RepaintNow(
        {{ui->Panel1->form.GameBox, board}, {title.SerdceBox, hearts}, {title.SerdceBox2, hearts}});
}

void TFGame::HODClick() {
    gameKeeping->resolveTurn([this] { runRule([this] { EndTurn(*state); }); });
    gameKeeping->keepGame();
}

void TFGame::BMutClick() {
    runRule([this] { SwitchMutationMode(*state); });
}

bool TFGame::HODKeyDown(int key, Qt::KeyboardModifiers shift) {
    // The keys act by their place on the keyboard, also with the Russian layout; Shift,
    // Ctrl and Alt do not matter.
    struct KeyCommand {
        int key;
        int russianKey;
        void (*action)(TFGame&);
    };
    static constexpr KeyCommand COMMANDS[] = {
        {Qt::Key_H, 0x0420 /* Р */, [](TFGame& w) { w.HODClick(); }},
        {Qt::Key_M, 0x042C /* Ь */, [](TFGame& w) { w.BMutClick(); }},
        {Qt::Key_Delete, Qt::Key_Delete, [](TFGame& w) { w.N2Click(); }},
        {Qt::Key_Escape, Qt::Key_Escape, [](TFGame& w) { w.N4Click(); }},
        {Qt::Key_F1, Qt::Key_F1, [](TFGame& w) { w.help().N10Click(); }},
    };
    for (const KeyCommand& c : COMMANDS)
        if (key == c.key || key == c.russianKey) {
            c.action(*this);
            return true;
        }
    return board->BoardKeyDown(key, shift);
}

void TFGame::N2Click() {
    timGame.stop();
    done(QDialog::Accepted);
}

void TFGame::N4Click() {
    emit exitRequested();
}

void TFGame::N12Click() {
    emit aboutRequested();
}

bool TFGame::event(QEvent* event) {
    // A window manager or compositor may show the window without activating it (focus
    // that follows the mouse, a Wayland compositor that keeps the focus where it is):
    // the game is set up and the board runs from its showing all the same.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return QDialog::event(event);
}

// The buttons' keys are the window's commands; a button held and moved shows the player's
// values, as the captions do.
bool TFGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return HODKeyDown(key->key(), key->modifiers());
    }
    if (event->type() == QEvent::MouseMove)
        statsPanel->Label3MouseMove(watched->objectName());
    return QDialog::eventFilter(watched, event);
}

void TFGame::keyPressEvent(QKeyEvent* event) {
    // Keys typed into the help text stay there, Esc included.
    if (helpPanel->hasKeys()) {
        event->accept();
        return;
    }
    if (HODKeyDown(event->key(), event->modifiers()) ||
        platform::OpenMenuByKey(ui->MainMenu, event))
        return;
    QDialog::keyPressEvent(event);
}

void TFGame::done(int result) {
    timGame.stop();
    gameKeeping->journalWindow().hide();
    gameKeeping->keepGame();
    QDialog::done(result);
}

} // namespace trivens
