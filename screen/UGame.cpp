// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/UGame.h"

#include <QActionGroup>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>

#include <ctime>

#include "platform/cursors.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/pixel_art.h"
#include "platform/russian_keys.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/window_placement.h"
#include "rules/game.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/player_actions.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "savegame/background_writer.h"
#include "savegame/file_names.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/records.h"
#include "screen/accessible_names.h"
#include "screen/board_accessibility.h"
#include "screen/game_summary.h"
#include "screen/journal_window.h"
#include "screen/pixel_box.h"
#include "screen/records_view.h"
#include "screen/spoken_texts.h"
#include "screen/trait_captions.h"
#include "ui_UGame.h"

namespace trivens {

namespace {

const char* const DEFAULT_PLAYER_NAME = "Валеонис";
const char* const SAVE_FAILED = QT_TRANSLATE_NOOP("trivens", "Файл не удается создать... :(");
const char* const LOAD_FAILED = QT_TRANSLATE_NOOP("trivens", "Файл не удается открыть... :(");
const char* const PLAYED_ELSEWHERE_HINT =
    QT_TRANSLATE_NOOP("trivens", "Эта игра идёт в другом окне: здесь она сохраняется как новая");
const char* const LOST_GAME = QT_TRANSLATE_NOOP("trivens", "Ну, все, БЛИН! Замочили меня! :-(");

// The value labels that are plain numbers of the record; `secret` ones read "???"
// for an opponent.
struct ValueRow {
    const char* label;
    std::int32_t TGamer::*field;
    bool secret;
};

constexpr ValueRow VALUES[] = {
    {"Lreg", &TGamer::reg, false},           {"Lspeed", &TGamer::speed, false},
    {"Lsize", &TGamer::size, false},         {"Lagsize", &TGamer::agsize, true},
    {"Lsensor", &TGamer::sensor, true},      {"Lkolschup", &TGamer::kolschup, false},
    {"Lurschup", &TGamer::urschup, false},   {"Lbitv", &TGamer::bitv, false},
    {"Lschip", &TGamer::schip, false},       {"Llezvie", &TGamer::lezvie, false},
    {"Lkleschni", &TGamer::kleschni, false}, {"Lhvost", &TGamer::hvost, false},
    {"Lspory", &TGamer::spory, false},       {"LZschip", &TGamer::Zschip, true},
    {"LZlezvie", &TGamer::Zlezvie, true},    {"LZkleschni", &TGamer::Zkleschni, true},
    {"LZhvost", &TGamer::Zhvost, true},      {"LZspory", &TGamer::Zspory, true},
};

// Captions of the panel that explain themselves when hovered but buy nothing.
struct FixedHint {
    const char* label;
    const char* text;
};
constexpr FixedHint FIXED_HINTS[] = {
    {"Label6", QT_TRANSLATE_NOOP("trivens", "Показывает количество захваченных клеток.")},
    {"Label10", QT_TRANSLATE_NOOP("trivens", "Количество выигранных сражений!")},
};
constexpr const char* KEY_LABELS[] = {"Label20", "Label22", "Label24",
                                      "Label26", "Label27", "Label28"};
const char* const PERFECT_TENTACLES_HINT =
    QT_TRANSLATE_NOOP("trivens", "Мои щупальца совершенны! :-)");

const char* const HINT_FREE =
    QT_TRANSLATE_NOOP("trivens", "Эта клетка еще не моя... надо ее заразить! :-)");
const char* const HINT_OWN = QT_TRANSLATE_NOOP("trivens", "Это всё мои-и-и клетки, клё-ё-ёво!!!");
const char* const HINT_ENEMY =
    QT_TRANSLATE_NOOP("trivens", "Внимание!!! ВРАГ! ВРАГ! УНИЧТОЖИТЬ ВРАГА!!!");
const char* const HINT_HIDDEN =
    QT_TRANSLATE_NOOP("trivens", "Мои сенсоры не позволяют сканировать этот сектор!");
const char* const SCALE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Масштаб изменится при следующем запуске");
const char* const LANGUAGE_LATER_HINT =
    QT_TRANSLATE_NOOP("trivens", "Язык изменится при следующем запуске");

constexpr int TIM_GAME_MS = 40;
constexpr int T1_MS = 4500;
constexpr int T2_MS = 3000;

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

// The hint of a caption that only explains itself, or nullptr.
const char* FixedHintOf(const QString& name) {
    for (const FixedHint& hint : FIXED_HINTS)
        if (name == QLatin1String(hint.label))
            return hint.text;
    return nullptr;
}

bool IsKeyLabel(const QString& name) {
    for (const char* key : KEY_LABELS)
        if (name == QLatin1String(key))
            return true;
    return false;
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The design's line, then the file and why it is refused, as a sentence of its own.
QString RefusalMessage(const QString& path, const ReadResult& read) {
    QString why = QString::fromStdString(
        read.reason([](const char* text) { return platform::Translated(text).toStdString(); }));
    if (!why.isEmpty())
        why[0] = why[0].toUpper();
    return platform::Translated(LOAD_FAILED) + '\n' + QDir::toNativeSeparators(path) + '\n' + why +
           '.';
}

} // namespace

TFGame::TFGame(const SpriteSheets& sheets, QWidget* menuWindow, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFGame>()), sheets(sheets),
      state(std::make_unique<Game>()),
      playerName([] { return QString::fromUtf8(DEFAULT_PLAYER_NAME); }) {
    // The one seeding of the game's generator.
    state->random.Seed(static_cast<unsigned>(std::time(nullptr)));
    setUpForm();
    setUpTimers();
    connectCommands();
    buildScaleMenu();
    buildLanguageMenu();
    watchPanel();
    FormCreate(menuWindow);
    installScreenRequests();
    addKeyboardPlay();
    ui->GameBox->setFocus();
}

void TFGame::setUpForm() {
    ui->setupUi(this);
    ui->FormLayout->setMenuBar(ui->MainMenu);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->N13->menuAction()->setVisible(false);
    platform::UsePixelArtIcons(this);
    UsePixelFontSizes(this);
    platform::CentreWhenShown(this);
}

void TFGame::setUpTimers() {
    timGame.setInterval(TIM_GAME_MS);
    t1.setInterval(T1_MS);
    t2.setInterval(T2_MS);
    // The older hint line must always go first: no coarse slack on these two.
    t1.setTimerType(Qt::PreciseTimer);
    t2.setTimerType(Qt::PreciseTimer);
    connect(&timGame, &QTimer::timeout, this, &TFGame::Tim_GameTimer);
    connect(&t1, &QTimer::timeout, this, &TFGame::T1Timer);
    connect(&t2, &QTimer::timeout, this, &TFGame::T2Timer);
}

void TFGame::connectCommands() {
    connect(ui->GameBox, &PixelBox::mouseMoved, this,
            [this](QPoint p) { GameBoxMouseMove(p.x(), p.y()); });
    connect(ui->GameBox, &PixelBox::mousePressed, this,
            [this](QPoint p) { GameBoxMouseDown(p.x(), p.y()); });
    connect(ui->HOD, &QPushButton::clicked, this, &TFGame::HODClick);
    connect(ui->BMut, &QPushButton::clicked, this, &TFGame::BMutClick);
    connect(ui->BEndHelp, &QPushButton::clicked, this, &TFGame::BEndHelpClick);
    kept.followJournal(gameJournal);
    connect(&kept, &KeptGame::keepingFailed, this, &TFGame::showKeepingFailed);
    connect(&kept, &KeptGame::keepingRecovered, this, &TFGame::clearKeepingFailed);
    const std::pair<QAction*, void (TFGame::*)()> menuItems[] = {
        {ui->MOpen, &TFGame::MOpenClick},   {ui->MSave, &TFGame::MSaveClick},
        {ui->N2, &TFGame::N2Click},         {ui->N4, &TFGame::N4Click},
        {ui->N6, &TFGame::BMutClick},       {ui->N8, &TFGame::HODClick},
        {ui->MenuGo, &TFGame::MenuGoClick}, {ui->N10, &TFGame::N10Click},
        {ui->N12, &TFGame::N12Click},       {ui->MRecords, &TFGame::MRecordsClick},
    };
    for (const auto& [item, handler] : menuItems)
        connect(item, &QAction::triggered, this, handler);
    // The sound goes off or on at once, the cue already playing included.
    connect(ui->MSound, &QAction::triggered, this, [this](bool on) {
        platform::SetSoundOn(on);
        emit soundChosen(on);
    });
}

void TFGame::buildScaleMenu() {
    // "Автоматически" is the choice 0, then the factors 1 to 4.
    auto* scales = new QActionGroup(this);
    for (QAction* item : {ui->MScaleAuto, ui->MScale1, ui->MScale2, ui->MScale3, ui->MScale4}) {
        const int scale = int(scales->actions().size());
        scales->addAction(item);
        connect(item, &QAction::triggered, this, [this, scale] { MScaleClick(scale); });
    }
    ui->MScaleAuto->setChecked(true);
}

// "Автоматически", "Русский", then each language of a translation built in, by its own
// name; each item carries its choice.
void TFGame::buildLanguageMenu() {
    auto* languages = new QActionGroup(this);
    ui->MLanguageAuto->setData(QString::fromLatin1(platform::AUTOMATIC_LANGUAGE));
    ui->MLanguageRu->setData(QString::fromLatin1(platform::RUSSIAN));
    for (const QString& language : platform::AvailableLanguages().mid(1)) {
        QAction* item = ui->MLanguage->addAction(platform::NameOfLanguage(language));
        item->setObjectName(QStringLiteral("MLanguage_") + language);
        item->setCheckable(true);
        item->setData(language);
    }
    for (QAction* item : ui->MLanguage->actions()) {
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { MLanguageClick(item->data().toString()); });
    }
    ui->MLanguageAuto->setChecked(true);
}

// The buttons take the command keys; the panel's captions hint and buy when hovered and
// clicked.
void TFGame::watchPanel() {
    for (QPushButton* b : {ui->HOD, ui->BMut, ui->BEndHelp}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    for (QLabel* l : ui->Panel4->findChildren<QLabel*>()) {
        const QString name = l->objectName();
        if (TraitOfCaption(name.toStdString()) || IsKeyLabel(name) || FixedHintOf(name))
            l->installEventFilter(this);
    }
}

TFGame::~TFGame() = default;

void TFGame::FormCreate(QWidget* menuWindow) {
    pictures = std::make_unique<BoardPictures>(*state);
    ui->GameBox->showPicture(&pictures->BoardBuffer().image());
    ui->SerdceBox->showPicture(&pictures->HeartBuffer().image());
    ui->SerdceBox2->showPicture(&pictures->HeartBuffer().image());
    cursors[1] = platform::LoadCursorByName("CURS");
    cursors[2] = platform::LoadCursorByName("CURSPOLE");
    cursors[3] = platform::LoadCursorByName("CURSTRV");
    if (menuWindow) {
        menuWindow->setCursor(cursors[1]);
        for (const char* name : {"BNewGame", "BNastroiki", "BExit"})
            if (QWidget* button = menuWindow->findChild<QWidget*>(name))
                button->setCursor(cursors[2]);
    }
    ui->BMut->setCursor(cursors[2]);
    ui->HOD->setCursor(cursors[2]);
    ui->GameBox->setCursor(cursors[3]);
    ui->Memo1->viewport()->setCursor(Qt::ArrowCursor);
}

// The cursor, the mutation mode's frame, the journal, the menus by their underlined
// letters and what a screen reader says.
void TFGame::addKeyboardPlay() {
    journalView = new JournalWindow(gameJournal, this);
    mutationFocus = std::make_unique<MutationFocus>(ui->Panel4);
    connect(ui->MJournal, &QAction::triggered, this, &TFGame::MJournalClick);
    ui->MNewsToJournal->setChecked(platform::ReadSetting(platform::keys::NEWS_TO_JOURNAL) ==
                                   QStringLiteral("true"));
    connect(ui->MNewsToJournal, &QAction::triggered, this, &TFGame::MNewsToJournalClick);
    platform::AcceptLatinMnemonics(ui->MainMenu);
    GiveAccessibleNames(this);
    boardReader = new BoardReader(*state, pictures->Cursor, ui->GameBox, this);
}

void TFGame::installScreenRequests() {
    ScreenRequests& s = state->screen;
    s.PlaySound = [](Cue cue, Playback playback) {
        platform::PlayCue(QString::fromLatin1(CueFileName(cue)), playback == Playback::Sync);
    };
    s.ShowMessage = [this](const std::string& text) {
        record(text);
        platform::ShowMessage(this, Text(text));
    };
    s.ShowNews = [this](const std::string& text) { showNews(text); };
    s.ShowHint = [this](const std::string& text) {
        record(text);
        sayHint(Text(text));
    };
    s.ShowStats = [this](int index) { ShowStats(index); };
    s.PaintAffordable = [this] { PaintAffordable(); };
    s.GameOver = [this] { afterRule.whenFree("menu", [this] { EndOfGame(); }); };
    s.SetMutationMode = [this](bool on) { setMutationMode(on); };
    s.SetTurnCaption = [this](const std::string& caption) {
        ui->HOD->setText(Text(caption));
        boardReader->say(Text(caption));
    };
    s.Translate = [](const char* text) { return platform::Translated(text).toStdString(); };
}

void TFGame::setPlayerNameSource(std::function<QString()> source) {
    playerName = std::move(source);
}

void TFGame::setScaleChoice(int scale) {
    const QList<QAction*> items = ui->MScaleAuto->actionGroup()->actions();
    items.value(scale, ui->MScaleAuto)->setChecked(true);
}

void TFGame::setLanguageChoice(const QString& choice) {
    for (QAction* item : ui->MLanguage->actions())
        if (item->data().toString() == choice)
            item->setChecked(true);
}

void TFGame::setSoundChoice(bool on) {
    ui->MSound->setChecked(on);
    platform::SetSoundOn(on);
}

void TFGame::runRule(const std::function<void()>& rule) {
    afterRule.run(rule);
}

// A message box for the first failure of a game, so that the player knows before leaving;
// the hint line for the later ones, not to stop the game at every turn.
void TFGame::showKeepingFailed(const QString& text, bool first) {
    keepingFailure = text;
    sayHint(text);
    if (first)
        state->screen.ShowMessage(text.toStdString());
}

void TFGame::clearKeepingFailed() {
    if (ui->H1->text() == keepingFailure)
        ShowHint(QString());
    keepingFailure.clear();
}

void TFGame::keepGame() {
    afterRule.whenFree("keep", [this] {
        if (ready)
            kept.keep(*state);
    });
}

void TFGame::record(const std::string& text) {
    gameJournal.add(resolvingTurn ? state->turn : state->turn + 1, Text(text));
}

// The news goes where the player asked: a message box as any message (which writes it
// into the journal too), or the journal and the hint line.
void TFGame::showNews(const std::string& text) {
    if (!ui->MNewsToJournal->isChecked()) {
        state->screen.ShowMessage(text);
        return;
    }
    record(text);
    sayHint(Text(text));
}

void TFGame::MJournalClick() {
    journalView->toggle();
}

void TFGame::MNewsToJournalClick(bool on) {
    platform::WriteSetting(platform::keys::NEWS_TO_JOURNAL,
                           on ? QStringLiteral("true") : QStringLiteral("false"));
}

QLabel* TFGame::label(const char* name) const {
    return findChild<QLabel*>(QLatin1String(name));
}

bool TFGame::mutationMode() const {
    return state->mutationMode;
}

void TFGame::setMutationMode(bool on) {
    state->mutationMode = on;
    ui->HOD->setEnabled(!on);
    ui->BMut->setText(on ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "Отмена"))
                         : platform::Translated(QT_TRANSLATE_NOOP("trivens", "Мутация +")));
    if (!on)
        mutationFocus->hide();
    else if (!mutationFocus->shown())
        startMutationFocus();
}

// On the first caption the player can afford, where there is one.
void TFGame::startMutationFocus() {
    int first = 0;
    for (std::size_t i = 0; i < std::size(MUTATIONS); ++i)
        if (Affordable(state->organisms[PLAYER], MUTATIONS[i])) {
            first = int(i);
            break;
        }
    mutationFocus->show(first);
    boardReader->say(MutationModeText(*state, first));
}

void TFGame::hideHelp() {
    ui->PHelp->hide();
}

void TFGame::FormActivate() {
    if (!ready) {
        hideHelp();
        setMutationMode(false);
        pictures->Cursor.Select(NewGame(*state, playerName().toStdString()));
        kept.beginNewGame();
        gameJournal.reset();
        ui->HOD->setText(Text(TurnCaption(*state)));
        state->quickBattle = ui->MenuGo->isChecked() ? 1 : 0;
        PaintAffordable();
        ShowStats(PLAYER);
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
    const QRegion hearts = heart ? QRegion(ui->SerdceBox->rect()) : QRegion();
    RepaintNow({{ui->GameBox, board}, {ui->SerdceBox, hearts}, {ui->SerdceBox2, hearts}});
}

void TFGame::ShowStats(int index) {
    const bool player = index == PLAYER;
    if (player) {
        PaintAffordable();
    } else {
        for (const MutationRow& row : MUTATIONS)
            label(CaptionOf(row.trait).label)->setFont(ui->L2->font());
    }
    const TGamer& g = state->organisms[index];
    const QString secret = QStringLiteral("???");
    ui->Label2->setText(Text(g.name));
    ui->Llive->setText(platform::Translated(QT_TRANSLATE_NOOP("trivens", "%1/%2 ед."))
                           .arg(g.live)
                           .arg(FullLife(g)));
    for (const ValueRow& row : VALUES)
        label(row.label)->setText(row.secret && !player ? secret : QString::number(g.*row.field));
    ui->Lamin->setText(
        player ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "%1 ед.")).arg(g.amin) : secret);
}

void TFGame::PaintAffordable() {
    for (const MutationRow& row : MUTATIONS)
        label(CaptionOf(row.trait).label)
            ->setFont(Affordable(state->organisms[PLAYER], row) ? ui->L1->font() : ui->L2->font());
}

void TFGame::sayHint(const QString& text) {
    ShowHint(text);
    boardReader->say(text);
}

void TFGame::ShowHint(const QString& text) {
    if (ui->H1->text() == text)
        return;
    t1.stop();
    t2.stop();
    ui->H2->setText(ui->H1->text());
    t2.start();
    ui->H1->setText(text);
    t1.start();
}

void TFGame::T1Timer() {
    ui->H1->clear();
    t1.stop();
}

void TFGame::T2Timer() {
    ui->H2->clear();
    t2.stop();
}

void TFGame::GameBoxMouseMove(int X, int Y) {
    if (mutationMode())
        return;
    PaintAffordable();
    // While a button is held the pointer may leave the box: it stays on the edge cell.
    BoardCursor& cursor = pictures->Cursor;
    cursor.Select(CellAtPixel(X, Y));
    boardReader->frameMoved();
    const TCell& c = state->board[cursor.cell.x][cursor.cell.y];
    const bool enemy = c.owner >= 0 && c.owner < OPPONENT_COUNT;
    if (c.owner == FREE && c.visible)
        ShowHint(platform::Translated(HINT_FREE));
    if (c.owner == PLAYER)
        ShowHint(platform::Translated(HINT_OWN));
    if (enemy && c.visible)
        ShowHint(platform::Translated(HINT_ENEMY));
    if (!c.visible)
        ShowHint(platform::Translated(HINT_HIDDEN));
    ShowStats(enemy && c.visible ? c.owner : PLAYER);
}

void TFGame::GameBoxMouseDown(int X, int Y) {
    const CellPos cell = CellAtPixel(X, Y);
    runRule([this, cell] { CaptureCell(*state, cell); });
}

void TFGame::Label3MouseMove(const QString& senderName) {
    ShowStats(PLAYER);
    PaintAffordable();
    const std::string name = senderName.toStdString();
    if (const std::optional<Trait> trait = TraitOfCaption(name)) {
        const MutationRow* row = &MutationOf(*trait);
        const std::int32_t level = state->organisms[PLAYER].*row->field;
        if (BelowCap(*row, level))
            ShowHint(platform::Translated(
                         QT_TRANSLATE_NOOP("trivens", "Для мутации требуется %1 аминокислот"))
                         .arg(MutationCost(row->trait, level)));
        else if (row->trait == Trait::Urschup)
            ShowHint(platform::Translated(PERFECT_TENTACLES_HINT));
        return;
    }
    if (const char* text = FixedHintOf(senderName))
        ShowHint(platform::Translated(text));
}

// The key legend's captions share this handler and find no trait: they buy nothing.
void TFGame::Label3Click(const QString& senderName) {
    const std::optional<Trait> trait = TraitOfCaption(senderName.toStdString());
    runRule([this, trait] { BuyLevel(*state, trait); });
}

void TFGame::HODClick() {
    const bool outer = !resolvingTurn;
    resolvingTurn = true;
    runRule([this] { EndTurn(*state); });
    if (outer)
        resolvingTurn = false;
    boardReader->cellsChanged();
    keepGame();
}

void TFGame::BMutClick() {
    runRule([this] { SwitchMutationMode(*state); });
    if (!mutationMode())
        boardReader->say(MutationCancelledText());
}

bool TFGame::HODKeyDown(int key, Qt::KeyboardModifiers shift) {
    // The keys act by their place on the keyboard, also with the Russian layout; Shift,
    // Ctrl and Alt do not matter.
    struct KeyCommand {
        int key;
        int russianKey;
        void (TFGame::*action)();
    };
    static constexpr KeyCommand COMMANDS[] = {
        {Qt::Key_H, 0x0420 /* Р */, &TFGame::HODClick},
        {Qt::Key_M, 0x042C /* Ь */, &TFGame::BMutClick},
        {Qt::Key_Delete, Qt::Key_Delete, &TFGame::N2Click},
        {Qt::Key_Escape, Qt::Key_Escape, &TFGame::N4Click},
        {Qt::Key_F1, Qt::Key_F1, &TFGame::N10Click},
    };
    for (const KeyCommand& c : COMMANDS)
        if (key == c.key || key == c.russianKey) {
            (this->*c.action)();
            return true;
        }
    return BoardKeyDown(key, shift);
}

bool TFGame::BoardKeyDown(int key, Qt::KeyboardModifiers shift) {
    // With Ctrl or Alt a key belongs to the menus.
    if (shift & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    struct Step {
        int key;
        int dx, dy;
    };
    static constexpr Step STEPS[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (mutationMode()) {
        // The board ignores the keys as it ignores the mouse; the captions take them.
        for (const Step& step : STEPS)
            if (key == step.key) {
                if (step.dy != 0) {
                    mutationFocus->step(step.dy);
                    Label3MouseMove(mutationFocus->label());
                    boardReader->say(MutationCaptionText(*state, mutationFocus->current()));
                }
                return true;
            }
        if (acts) {
            const int index = mutationFocus->current();
            const TGamer& player = state->organisms[PLAYER];
            const std::int32_t level = player.*MUTATIONS[index].field;
            const std::int32_t amin = player.amin;
            Label3Click(mutationFocus->label());
            boardReader->say(PurchaseResult(*state, index, level, amin));
        }
        return acts || key == Qt::Key_Home;
    }
    for (const Step& step : STEPS)
        if (key == step.key) {
            moveCursorTo(Stepped(pictures->Cursor.cell, step.dx, step.dy));
            return true;
        }
    if (key == Qt::Key_Home) {
        if (const std::optional<CellPos> home = NearestOwnCell(*state, pictures->Cursor.cell))
            moveCursorTo(*home);
        return true;
    }
    if (acts) {
        // Exactly a click on the cell.
        const CellPos cell = pictures->Cursor.cell;
        boardReader->press([&] { GameBoxMouseDown(CellPixel(cell.x), CellPixel(cell.y)); });
        return true;
    }
    return false;
}

void TFGame::EndOfGame() {
    const TGamer& player = state->organisms[PLAYER];
    const bool victory = player.alive && !AnyOpponentAlive(*state);
    if (victory || !player.alive) {
        const AddedRecord added =
            AddRecordAway(RecordsPath(),
                          {Text(player.name), QDateTime::currentDateTime(),
                           state->history.LastTurn(), player.size, victory},
                          [window = QPointer<TFGame>(this)](const QString& text) {
                              if (window)
                                  window->state->screen.ShowMessage(text.toStdString());
                          });
        GameSummary summary(this);
        summary.showGame(FactsOfTheGame(*state, victory), added);
        summary.exec();
    }
    N2Click();
}

void TFGame::MRecordsClick() {
    RecordsWindow(this).showRecords(RecordsPath());
}

// The keys move the one selection as the mouse does, hints and panel included.
void TFGame::moveCursorTo(CellPos cell) {
    GameBoxMouseMove(CellPixel(cell.x), CellPixel(cell.y));
}

void TFGame::N2Click() {
    timGame.stop();
    done(QDialog::Accepted);
}

void TFGame::N4Click() {
    emit exitRequested();
}

void TFGame::N10Click() {
    ui->PHelp->setHidden(!ui->PHelp->isHidden());
    (ui->PHelp->isHidden() ? static_cast<QWidget*>(ui->GameBox) : ui->Memo1)->setFocus();
}

void TFGame::BEndHelpClick() {
    hideHelp();
    ui->GameBox->setFocus();
}

void TFGame::N12Click() {
    emit aboutRequested();
}

void TFGame::MenuGoClick() {}

void TFGame::MSaveClick() {
    const std::optional<QString> path = SD1.run(this);
    if (!path)
        return;
    if (!SaveGameToFile(*state, *path, WriteFileWaiting))
        state->screen.ShowMessage(state->screen.Translate(SAVE_FAILED));
}

void TFGame::MOpenClick() {
    OD1.setDefaultPath(MostRecentKeptGame());
    OD1.setNameFromBytes(FileNameFromBytes);
    if (const std::optional<QString> path = OD1.run(this))
        LoadGame(*path);
}

// The file is read and checked as a whole before anything of the game changes, so a
// file that cannot be opened or is refused leaves the game exactly as it was.
bool TFGame::LoadGame(const QString& path, QWidget* messageParent) {
    setMutationMode(false);
    const auto tell = [this, messageParent](const QString& text) {
        if (messageParent)
            platform::ShowMessage(messageParent, text);
        else
            state->screen.ShowMessage(text.toStdString());
    };
    SavedGame saved;
    if (const ReadResult read = ParseFile(path, saved); !read.accepted()) {
        tell(RefusalMessage(path, read));
        return false;
    }
    // A player without a cell has lost already: the game ends as a lost battle ends it,
    // and it never takes the place of the game in progress, so nothing of it is kept.
    if (!saved.org[PLAYER].alive) {
        state->screen.PlaySound(Cue::Smeh_1, Playback::Async);
        tell(platform::Translated(LOST_GAME));
        if (!messageParent)
            N2Click();
        return false;
    }
    ApplyGame(*state, saved);
    ResumeHistoryBeside(*state, path);
    ui->HOD->setText(Text(TurnCaption(*state)));
    gameJournal.reset(LoadJournal(JournalPathFor(path), GameDigest(*state)));
    if (const std::optional<CellPos> home = NearestOwnCell(*state, pictures->Cursor.cell))
        pictures->Cursor.Select(*home);
    hideHelp();
    UpdateVisibility(*state);
    PaintAffordable();
    ShowStats(PLAYER);
    if (!kept.beginLoadedGame(path))
        sayHint(platform::Translated(PLAYED_ELSEWHERE_HINT));
    boardReader->cellsChanged();
    if (isVisible())
        drawNow();
    return true;
}

// The windows take their factor when the program starts, so the choice waits for the next.
void TFGame::MScaleClick(int scale) {
    sayHint(platform::Translated(SCALE_LATER_HINT));
    emit scaleChosen(scale);
}

// The texts already shown (the hints, the turn, the help) cannot all follow at once,
// so the choice waits for the next start, as the scale does.
void TFGame::MLanguageClick(const QString& choice) {
    if (platform::LanguageOf(choice, QLocale::system().uiLanguages()) !=
        platform::InstalledLanguage())
        sayHint(platform::Translated(LANGUAGE_LATER_HINT));
    emit languageChosen(choice);
}

bool TFGame::event(QEvent* event) {
    // A window manager or compositor may show the window without activating it (focus
    // that follows the mouse, a Wayland compositor that keeps the focus where it is):
    // the game is set up and the board runs from its showing all the same.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return QDialog::event(event);
}

bool TFGame::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return HODKeyDown(key->key(), key->modifiers());
    }
    case QEvent::MouseMove:
        Label3MouseMove(name);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        const bool clickable = TraitOfCaption(name.toStdString()) || IsKeyLabel(name);
        if (clickable && mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            Label3Click(name);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TFGame::keyPressEvent(QKeyEvent* event) {
    // Keys typed into the help text stay there, Esc included; F1 closes the help.
    if (focusWidget() == ui->Memo1 && event->key() != Qt::Key_F1) {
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
    journalView->hide();
    keepGame();
    QDialog::done(result);
}

} // namespace trivens
