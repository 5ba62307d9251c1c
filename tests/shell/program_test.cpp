// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a whole: its windows created in their order, the way into a game and
// back, the name, the ways out, and an error that escapes a handler.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/cursors.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/game_file_commands.h"
#include "screen/pixel_box.h"
#include "shell/application.h"
#include "shell/program.h"
#include "shell/scale.h"
#include "shell/start_options.h"
#include "tests/temporary_home.h"
#include "when_ready.h"

using namespace trivens;
using testing::WhenReady;

namespace {

bool GameOpen(const ProgramWindows& w) {
    return w.gameWindow->isVisible() && w.gameWindow->gameReady();
}

std::vector<int> Owners(const Game& game) {
    std::vector<int> owners;
    for (const auto& column : game.board)
        for (const Cell& cell : column)
            owners.push_back(cell.owner);
    return owners;
}

// A control of the game window by its name in the design.
template <class T> T* Child(const ProgramWindows& w, const char* name) {
    T* child = w.gameWindow->findChild<T*>(name);
    if (!child)
        qFatal("the game window has no %s", name);
    return child;
}

QImage CursorPicture(const QWidget* widget) {
    return widget->cursor().pixmap().toImage();
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    // First: an image plugin, once loaded, stays for the rest of the process.
    void theMenuLoadsNoImagePlugin();
    void windowsFindWhatTheEarlierOnesMade();
    void backgroundIsComposedAndShownWhole();
    void eachGameFromTheMenuIsANewOne();
    void theNameReachesTheNextGameAndStays();
    void leavingFromTheGameEndsTheProgram_data();
    void leavingFromTheGameEndsTheProgram();
    void exitButtonEndsTheProgram();
    void anEscapedErrorIsShownAndEndsWithZero();
    void cuesAreFoundWhereverTheGameIsStarted();
    void scaleChoiceIsKeptForTheNextStart();
    void soundSwitchIsKeptForTheNextStart();
    void muteIsForOneRun();
    void aSavedGameNamedAtStartOpensInTheGame_data();
    void aSavedGameNamedAtStartOpensInTheGame();
    void everyControlTellsAScreenReaderWhatItIs();
};

void ProgramTest::windowsFindWhatTheEarlierOnesMade() {
    const ProgramWindows w = CreateProgramWindows();
    QVERIFY(!w.gameWindow->gameReady());
    QVERIFY(w.menuWindow->backgroundTimer.isActive());
    QCOMPARE(w.menuWindow->backgroundTimer.interval(), 30);

    const QImage curs = platform::LoadCursorByName("CURS").pixmap().toImage();
    const QImage pole = platform::LoadCursorByName("CURSPOLE").pixmap().toImage();
    QVERIFY(!curs.isNull() && !pole.isNull() && curs != pole);
    QCOMPARE(CursorPicture(w.menuWindow.get()), curs);
    QCOMPARE(w.menuWindow->cursor().hotSpot(), QPoint(0, 0));
    for (const QWidget* button : {w.menuWindow->newGameButton(), w.menuWindow->settingsButton(),
                                  w.menuWindow->exitButton()})
        QCOMPARE(CursorPicture(button), pole);
    QCOMPARE(CursorPicture(Child<QPushButton>(w, "turnButton")), pole);

    // The game window draws its heart from the menu's sheet: red on the silver ground.
    w.gameWindow->stepFrames();
    const QImage heart = Child<PixelBox>(w, "rightHeart")->picture();
    QCOMPARE(heart.pixel(0, 0), qRgb(192, 192, 192));
    QVERIFY(qRed(heart.pixel(16, 16)) > 150 && qGreen(heart.pixel(16, 16)) < 100);
}

// The program's pictures are all PNG, which Qt reads itself; a picture read without its
// kind named loads every image plugin to ask it, a cost the start must not pay before the
// menu is on screen. (The game window's menu bar has Qt's style load them.)
void ProgramTest::theMenuLoadsNoImagePlugin() {
    MenuWindow menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Gui"));
    QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin is loaded");
}

// Sparks are drawn last, so the last spark shows its sheet's pixels wherever its mask is
// opaque; the window shows the buffer's top-left part behind the buttons.
void ProgramTest::backgroundIsComposedAndShownWhole() {
    const ProgramWindows w = CreateProgramWindows();
    MenuWindow& menu = *w.menuWindow;
    menu.backgroundTimer.stop();
    const MenuSpark spark = menu.Spark(SPARK_COUNT - 1);
    menu.stepBackground();
    const QImage& buffer = menu.MenuBuffer().image();
    QCOMPARE(buffer.size(), QSize(200, 230));
    const QImage& sheet = menu.Sheets().spark;
    const SpriteFrame& f = spark.frames[spark.anim.frame];
    // The spark starts at a random place: at an edge only its transparent border may
    // reach the buffer, and then there is nothing of it to see.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const QPoint at(spark.anim.x + x, spark.anim.y + y);
            if (buffer.rect().contains(at) &&
                sheet.pixel(f.maskX + x, f.maskY + y) == qRgb(0, 0, 0))
                QCOMPARE(buffer.pixel(at), sheet.pixel(f.imgX + x, f.imgY + y) | 0xff000000u);
        }

    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage shown = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(192, 203));
    QCOMPARE(shown.pixel(5, 5), buffer.pixel(5, 5));
    QCOMPARE(shown.pixel(191, 202), buffer.pixel(191, 202));
}

void ProgramTest::eachGameFromTheMenuIsANewOne() {
    const ProgramWindows w = CreateProgramWindows();
    MenuWindow& menu = *w.menuWindow;
    menu.show();
    std::vector<std::vector<int>> boards;
    for (int game = 0; game < 2; ++game) {
        WhenReady([&] { return GameOpen(w); },
                  [&] {
                      QVERIFY(!menu.isVisible());
                      QVERIFY(!menu.backgroundTimer.isActive());
                      QCOMPARE(w.gameWindow->game().turn, 0);
                      QCOMPARE(Child<QPushButton>(w, "turnButton")->text(), QString("Ход 1"));
                      boards.push_back(Owners(w.gameWindow->game()));
                      w.gameWindow->endTurn(); // a game under way, abandoned below
                      QCOMPARE(w.gameWindow->game().turn, 1);
                      QTest::keyClick(w.gameWindow.get(), Qt::Key_Delete);
                  });
        menu.playGame();
        QVERIFY(menu.isVisible());
        QVERIFY(menu.backgroundTimer.isActive());
        QVERIFY(!w.gameWindow->isVisible());
        QVERIFY(!w.gameWindow->gameReady());
    }
    QCOMPARE(boards.size(), size_t(2));
    QVERIFY(boards[0] != boards[1]);
}

void ProgramTest::theNameReachesTheNextGameAndStays() {
    const ProgramWindows w = CreateProgramWindows();
    MenuWindow& menu = *w.menuWindow;
    menu.show();
    QLineEdit* edit = w.nameDialog->nameEdit();
    WhenReady([&] { return w.nameDialog->isVisible(); },
              [&] {
                  edit->setText("Тестер");
                  QTest::mouseClick(w.nameDialog->findChild<QPushButton*>("okButton"),
                                    Qt::LeftButton);
              });
    menu.askName();
    std::string named;
    WhenReady([&] { return GameOpen(w); },
              [&] {
                  named = w.gameWindow->game().organisms[PLAYER].name;
                  w.gameWindow->backToMenu();
              });
    menu.playGame();
    QCOMPARE(QString::fromStdString(named), QString("Тестер"));
    QCOMPARE(edit->text(), QString("Тестер"));
}

void ProgramTest::leavingFromTheGameEndsTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("Выход") << false;
}

// As in the program: the menu runs in the message loop, which ends with exit code 0.
void ProgramTest::leavingFromTheGameEndsTheProgram() {
    QFETCH(bool, byKey);
    const ProgramWindows w = CreateProgramWindows();
    MenuWindow& menu = *w.menuWindow;
    menu.show();
    QTimer::singleShot(0, &menu, &MenuWindow::playGame);
    WhenReady([&] { return GameOpen(w); },
              [&] {
                  if (byKey)
                      QTest::keyClick(w.gameWindow.get(), Qt::Key_Escape);
                  else
                      Child<QAction>(w, "exitAction")->trigger();
              });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!menu.isVisible());
    QVERIFY(!w.gameWindow->isVisible());
    QVERIFY(!menu.backgroundTimer.isActive());
}

void ProgramTest::exitButtonEndsTheProgram() {
    const ProgramWindows w = CreateProgramWindows();
    w.menuWindow->show();
    QTimer::singleShot(0, w.menuWindow->exitButton(), &QPushButton::click);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.menuWindow->isVisible());
}

namespace {
class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Ошибка чтения");
        return QObject::event(e);
    }
};
} // namespace

void ProgramTest::anEscapedErrorIsShownAndEndsWithZero() {
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QString caption, text;
    WhenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
              [&] {
                  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                  caption = box->windowTitle();
                  text = box->text();
                  box->accept();
              });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(caption, QString("Тривены"));
    QCOMPARE(text, QString("Ошибка чтения"));
}

// The build puts the cues beside this program too; a "Sound" folder in the current
// directory comes first.
void ProgramTest::cuesAreFoundWhereverTheGameIsStarted() {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("Sound");
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString found = platform::FindSoundFile("NewGame.wav", platform::SoundFolders());
    QVERIFY(QDir(elsewhere.path()).mkpath("Sound"));
    QFile own(elsewhere.filePath("Sound/NewGame.wav"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();
    const QString foundHere = platform::FindSoundFile("NewGame.wav", platform::SoundFolders());
    const QString missing = platform::FindSoundFile("Nope.wav", platform::SoundFolders());
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(found, QDir(beside).filePath("NewGame.wav"));
    QCOMPARE(QFileInfo(foundHere).canonicalFilePath(),
             QFileInfo(elsewhere.filePath("Sound/NewGame.wav")).canonicalFilePath());
    QVERIFY(missing.isEmpty());
    for (const char* cue : {"NewGame.wav", "ClickHod.wav", "ClickMut.wav", "Zahvat.wav", "No.wav",
                            "Attak.wav", "Smeh_2.wav", "Smeh_1.wav", "Sabot.wav"})
        QVERIFY2(QFileInfo(QDir(beside).filePath(cue)).isFile(), cue);
}

// The submenu after "Меню" shows the saved choice; a new one is saved and said to come
// with the next start.
void ProgramTest::scaleChoiceIsKeptForTheNextStart() {
    platform::RemoveSetting("display/scale");
    const char* const items[] = {"scaleAutoAction", "scale1Action", "scale2Action", "scale3Action",
                                 "scale4Action"};
    {
        const ProgramWindows w = CreateProgramWindows();
        const QList<QAction*> game = Child<QMenu>(w, "gameMenu")->actions();
        auto* scale = Child<QMenu>(w, "scaleMenu");
        QCOMPARE(scale->title().remove('&'), QString("Масштаб"));
        QCOMPARE(game.indexOf(scale->menuAction()),
                 game.indexOf(Child<QAction>(w, "backToMenuAction")) + 1);
        QStringList texts;
        for (QAction* item : scale->actions())
            texts << item->text();
        QCOMPARE(texts, QStringList({"Автоматически", "1×", "2×", "3×", "4×"}));
        QVERIFY(Child<QAction>(w, "scaleAutoAction")->isChecked());

        Child<QAction>(w, "scale3Action")->trigger();
        QCOMPARE(Child<QLabel>(w, "newerHint")->text(),
                 QString("Масштаб изменится при следующем запуске"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Child<QAction>(w, items[i])->isChecked(), i == 3);
        QCOMPARE(SavedScale(), 3);
    }
    {
        const ProgramWindows w = CreateProgramWindows();
        QVERIFY(Child<QAction>(w, "scale3Action")->isChecked());
        Child<QAction>(w, "scaleAutoAction")->trigger();
        QCOMPARE(SavedScale(), AUTOMATIC_SCALE);
    }
}

// "Звук" in the menu "Игра" is on at first; the player's turn of it takes effect at once
// and is saved for the next start.
void ProgramTest::soundSwitchIsKeptForTheNextStart() {
    platform::RemoveSetting(platform::keys::SOUND);
    {
        const ProgramWindows w = CreateProgramWindows();
        auto* sound = Child<QAction>(w, "soundAction");
        QCOMPARE(sound->text(), QString("Звук"));
        QVERIFY(Child<QMenu>(w, "gameMenu")->actions().contains(sound));
        QVERIFY(sound->isCheckable() && sound->isChecked());
        QVERIFY(platform::SoundOn());
        sound->trigger();
        QVERIFY(!platform::SoundOn());
    }
    {
        const ProgramWindows w = CreateProgramWindows();
        auto* sound = Child<QAction>(w, "soundAction");
        QVERIFY(!sound->isChecked());
        QVERIFY(!platform::SoundOn());
        sound->trigger();
        QVERIFY(platform::SoundOn());
        QCOMPARE(platform::ReadSetting(platform::keys::SOUND).value_or(""), QString("true"));
    }
}

void ProgramTest::muteIsForOneRun() {
    for (const bool mute : {false, true}) {
        std::vector<std::string> strings{"trivens"};
        if (mute)
            strings.push_back("--mute");
        std::vector<char*> argv;
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        StartOptions options;
        QVERIFY(!ReadStartOptions(int(strings.size()), argv.data(), options));
        QCOMPARE(options.mute, mute);
    }
}

void ProgramTest::aSavedGameNamedAtStartOpensInTheGame_data() {
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("says"); // after the file's name, or the whole message
    QTest::newRow("a saved game") << QByteArray("saved") << true << QString();
    QTest::newRow("no such file") << QByteArray() << false << "Такого файла нет.";
    QTest::newRow("not a saved game")
        << QByteArray("TRV but not really") << false << "Это не сохранённая игра Тривенов.";
    QTest::newRow("a lost game") << QByteArray("lost") << false
                                 << "Ну, все, БЛИН! Замочили меня! :-(";
}

// As "Игра" and then "Загрузить" with that file; a file the game cannot load leaves the
// player at the menu, told so, and the next "Игра" is a new game as always.
void ProgramTest::aSavedGameNamedAtStartOpensInTheGame() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, opens);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = dir.filePath("game.trv");
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    NewGame(game, "Тестер");
    game.turn = 6;
    const std::vector<int> saved = Owners(game);
    if (contents == "lost") {
        // The player's cells taken, as the last lost battle leaves a game.
        for (auto& column : game.board)
            for (Cell& cell : column)
                if (cell.owner == PLAYER)
                    cell.owner = FREE;
        game.organisms[PLAYER].size = 0;
        game.organisms[PLAYER].alive = 0;
        QVERIFY(SaveGameToFile(game, path));
    } else if (contents == "saved") {
        QVERIFY(SaveGameToFile(game, path));
    } else if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }

    const ProgramWindows w = CreateProgramWindows();
    w.menuWindow->show();
    // Watches for the game window and for a message box in every case, so that one
    // opened by mistake is closed again rather than waited for.
    QStringList messages;
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QCOMPARE(box->parentWidget(), w.menuWindow.get());
            QVERIFY(w.menuWindow->isVisible());
            messages << box->text();
            box->accept();
            return;
        }
        if (!GameOpen(w))
            return;
        watch.stop();
        shown = true;
        QVERIFY(!w.menuWindow->isVisible());
        QCOMPARE(w.gameWindow->game().turn, 6);
        QCOMPARE(Owners(w.gameWindow->game()), saved);
        QCOMPARE(QString::fromStdString(w.gameWindow->game().organisms[PLAYER].name),
                 QString("Тестер"));
        QCOMPARE(Child<QPushButton>(w, "turnButton")->text(), QString("Ход 7"));
        QTest::keyClick(w.gameWindow.get(), Qt::Key_Delete);
    });
    watch.start(5);
    w.menuWindow->OpenGameFile(path);
    QCOMPARE(shown, opens);
    if (opens)
        QCOMPARE(messages, QStringList());
    else if (contents == "lost")
        QCOMPARE(messages, QStringList{says});
    else
        QCOMPARE(messages, QStringList{"Файл не удается открыть... :(\n" + path + '\n' + says});
    QVERIFY(w.menuWindow->isVisible());
    QVERIFY(!w.gameWindow->isVisible());
    QVERIFY(!w.gameWindow->gameReady());
}

// A name and a description for every control of the four windows, what a screen reader
// says of it; the font samples that nobody ever sees are
// left out.
void ProgramTest::everyControlTellsAScreenReaderWhatItIs() {
    const ProgramWindows w = CreateProgramWindows();
    w.gameWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(w.gameWindow.get()));
    w.gameWindow->panel().ShowHint("подсказка");
    w.gameWindow->panel().ShowHint("ещё одна");
    for (QWidget* window : std::initializer_list<QWidget*>{w.menuWindow.get(), w.gameWindow.get(),
                                                           w.nameDialog.get(), w.aboutBox.get()}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool isControl =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
                qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                qobject_cast<PixelBox*>(control) || qobject_cast<QMenuBar*>(control);
            const QWidget* samples = window->findChild<QWidget*>("fontSamples");
            // Qt's own parts (qt_menubar_ext_button, ...) speak for themselves.
            if (!isControl || control->objectName().startsWith("qt_") ||
                (samples && samples->isAncestorOf(control)))
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            QVERIFY(spoken);
            const QString where = window->objectName() + "/" + control->objectName();
            QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(), qPrintable(where));
            QVERIFY2(!spoken->text(QAccessible::Description).isEmpty(), qPrintable(where));
        }
    }
}

int main(int argc, char** argv) {
    const testing::TemporaryHome home;
    TrivensApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_test.moc"
