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
    return w.FGame->isVisible() && w.FGame->gameReady();
}

std::vector<int> Owners(const Game& game) {
    std::vector<int> owners;
    for (const auto& column : game.board)
        for (const TCell& cell : column)
            owners.push_back(cell.owner);
    return owners;
}

// A control of the game window by its name in the design.
template <class T> T* Child(const ProgramWindows& w, const char* name) {
    T* child = w.FGame->findChild<T*>(name);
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
    QVERIFY(!w.FGame->gameReady());
    QVERIFY(w.menu_triven->Timer.isActive());
    QCOMPARE(w.menu_triven->Timer.interval(), 30);

    const QImage curs = platform::LoadCursorByName("CURS").pixmap().toImage();
    const QImage pole = platform::LoadCursorByName("CURSPOLE").pixmap().toImage();
    QVERIFY(!curs.isNull() && !pole.isNull() && curs != pole);
    QCOMPARE(CursorPicture(w.menu_triven.get()), curs);
    QCOMPARE(w.menu_triven->cursor().hotSpot(), QPoint(0, 0));
    for (const QWidget* button :
         {w.menu_triven->BNewGame(), w.menu_triven->BNastroiki(), w.menu_triven->BExit()})
        QCOMPARE(CursorPicture(button), pole);
    QCOMPARE(CursorPicture(Child<QPushButton>(w, "HOD")), pole);

    // The game window draws its heart from the menu's sheet: red on the silver ground.
    w.FGame->Tim_GameTimer();
    const QImage heart = Child<PixelBox>(w, "SerdceBox")->picture();
    QCOMPARE(heart.pixel(0, 0), qRgb(192, 192, 192));
    QVERIFY(qRed(heart.pixel(16, 16)) > 150 && qGreen(heart.pixel(16, 16)) < 100);
}

// The program's pictures are all PNG, which Qt reads itself; a picture read without its
// kind named loads every image plugin to ask it, a cost the start must not pay before the
// menu is on screen. (The game window's menu bar has Qt's style load them.)
void ProgramTest::theMenuLoadsNoImagePlugin() {
    Tmenu_triven menu;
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
    Tmenu_triven& menu = *w.menu_triven;
    menu.Timer.stop();
    const TSpark spark = menu.Spark(SPARK_COUNT - 1);
    menu.TimerTimer();
    const QImage& buffer = menu.MenuBuffer().image();
    QCOMPARE(buffer.size(), QSize(200, 230));
    const QImage& sheet = menu.Sheets().Im_z;
    const TSprite& f = spark.frames[spark.anim.frame];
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
    Tmenu_triven& menu = *w.menu_triven;
    menu.show();
    std::vector<std::vector<int>> boards;
    for (int game = 0; game < 2; ++game) {
        WhenReady([&] { return GameOpen(w); },
                  [&] {
                      QVERIFY(!menu.isVisible());
                      QVERIFY(!menu.Timer.isActive());
                      QCOMPARE(w.FGame->game().turn, 0);
                      QCOMPARE(Child<QPushButton>(w, "HOD")->text(), QString("Ход 1"));
                      boards.push_back(Owners(w.FGame->game()));
                      w.FGame->HODClick(); // a game under way, abandoned below
                      QCOMPARE(w.FGame->game().turn, 1);
                      QTest::keyClick(w.FGame.get(), Qt::Key_Delete);
                  });
        menu.BNewGameClick();
        QVERIFY(menu.isVisible());
        QVERIFY(menu.Timer.isActive());
        QVERIFY(!w.FGame->isVisible());
        QVERIFY(!w.FGame->gameReady());
    }
    QCOMPARE(boards.size(), size_t(2));
    QVERIFY(boards[0] != boards[1]);
}

void ProgramTest::theNameReachesTheNextGameAndStays() {
    const ProgramWindows w = CreateProgramWindows();
    Tmenu_triven& menu = *w.menu_triven;
    menu.show();
    QLineEdit* edit = w.FNastroiki->EName();
    WhenReady([&] { return w.FNastroiki->isVisible(); },
              [&] {
                  edit->setText("Тестер");
                  QTest::mouseClick(w.FNastroiki->findChild<QPushButton*>("Button1"),
                                    Qt::LeftButton);
              });
    menu.BNastroikiClick();
    std::string named;
    WhenReady([&] { return GameOpen(w); },
              [&] {
                  named = w.FGame->game().organisms[PLAYER].name;
                  w.FGame->N2Click();
              });
    menu.BNewGameClick();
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
    Tmenu_triven& menu = *w.menu_triven;
    menu.show();
    QTimer::singleShot(0, &menu, &Tmenu_triven::BNewGameClick);
    WhenReady([&] { return GameOpen(w); },
              [&] {
                  if (byKey)
                      QTest::keyClick(w.FGame.get(), Qt::Key_Escape);
                  else
                      Child<QAction>(w, "N4")->trigger();
              });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!menu.isVisible());
    QVERIFY(!w.FGame->isVisible());
    QVERIFY(!menu.Timer.isActive());
}

void ProgramTest::exitButtonEndsTheProgram() {
    const ProgramWindows w = CreateProgramWindows();
    w.menu_triven->show();
    QTimer::singleShot(0, w.menu_triven->BExit(), &QPushButton::click);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.menu_triven->isVisible());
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
    const char* const items[] = {"MScaleAuto", "MScale1", "MScale2", "MScale3", "MScale4"};
    {
        const ProgramWindows w = CreateProgramWindows();
        const QList<QAction*> game = Child<QMenu>(w, "N1")->actions();
        auto* scale = Child<QMenu>(w, "MScale");
        QCOMPARE(scale->title().remove('&'), QString("Масштаб"));
        QCOMPARE(game.indexOf(scale->menuAction()), game.indexOf(Child<QAction>(w, "N2")) + 1);
        QStringList texts;
        for (QAction* item : scale->actions())
            texts << item->text();
        QCOMPARE(texts, QStringList({"Автоматически", "1×", "2×", "3×", "4×"}));
        QVERIFY(Child<QAction>(w, "MScaleAuto")->isChecked());

        Child<QAction>(w, "MScale3")->trigger();
        QCOMPARE(Child<QLabel>(w, "H1")->text(),
                 QString("Масштаб изменится при следующем запуске"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Child<QAction>(w, items[i])->isChecked(), i == 3);
        QCOMPARE(SavedScale(), 3);
    }
    {
        const ProgramWindows w = CreateProgramWindows();
        QVERIFY(Child<QAction>(w, "MScale3")->isChecked());
        Child<QAction>(w, "MScaleAuto")->trigger();
        QCOMPARE(SavedScale(), AUTOMATIC_SCALE);
    }
}

// "Звук" in the menu "Игра" is on at first; the player's turn of it takes effect at once
// and is saved for the next start.
void ProgramTest::soundSwitchIsKeptForTheNextStart() {
    platform::RemoveSetting(platform::keys::SOUND);
    {
        const ProgramWindows w = CreateProgramWindows();
        auto* sound = Child<QAction>(w, "MSound");
        QCOMPARE(sound->text(), QString("Звук"));
        QVERIFY(Child<QMenu>(w, "N1")->actions().contains(sound));
        QVERIFY(sound->isCheckable() && sound->isChecked());
        QVERIFY(platform::SoundOn());
        sound->trigger();
        QVERIFY(!platform::SoundOn());
    }
    {
        const ProgramWindows w = CreateProgramWindows();
        auto* sound = Child<QAction>(w, "MSound");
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
            for (TCell& cell : column)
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
    w.menu_triven->show();
    // Watches for the game window and for a message box in every case, so that one
    // opened by mistake is closed again rather than waited for.
    QStringList messages;
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QCOMPARE(box->parentWidget(), w.menu_triven.get());
            QVERIFY(w.menu_triven->isVisible());
            messages << box->text();
            box->accept();
            return;
        }
        if (!GameOpen(w))
            return;
        watch.stop();
        shown = true;
        QVERIFY(!w.menu_triven->isVisible());
        QCOMPARE(w.FGame->game().turn, 6);
        QCOMPARE(Owners(w.FGame->game()), saved);
        QCOMPARE(QString::fromStdString(w.FGame->game().organisms[PLAYER].name), QString("Тестер"));
        QCOMPARE(Child<QPushButton>(w, "HOD")->text(), QString("Ход 7"));
        QTest::keyClick(w.FGame.get(), Qt::Key_Delete);
    });
    watch.start(5);
    w.menu_triven->OpenGameFile(path);
    QCOMPARE(shown, opens);
    if (opens)
        QCOMPARE(messages, QStringList());
    else if (contents == "lost")
        QCOMPARE(messages, QStringList{says});
    else
        QCOMPARE(messages, QStringList{"Файл не удается открыть... :(\n" + path + '\n' + says});
    QVERIFY(w.menu_triven->isVisible());
    QVERIFY(!w.FGame->isVisible());
    QVERIFY(!w.FGame->gameReady());
}

// A name and a description for every control of the four windows, what a screen reader
// says of it; the font samples that nobody ever sees are
// left out.
void ProgramTest::everyControlTellsAScreenReaderWhatItIs() {
    const ProgramWindows w = CreateProgramWindows();
    w.FGame->show();
    QVERIFY(QTest::qWaitForWindowActive(w.FGame.get()));
    w.FGame->panel().ShowHint("подсказка");
    w.FGame->panel().ShowHint("ещё одна");
    for (QWidget* window : std::initializer_list<QWidget*>{
             w.menu_triven.get(), w.FGame.get(), w.FNastroiki.get(), w.FOProgramme.get()}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool isControl =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
                qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                qobject_cast<PixelBox*>(control) || qobject_cast<QMenuBar*>(control);
            const QWidget* samples = window->findChild<QWidget*>("Panel5");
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
