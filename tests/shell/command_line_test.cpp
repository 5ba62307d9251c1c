// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the game and its tools, each run as a program without a display:
// --help and --version answer on standard output with exit code 0, a mistake gets the
// usage on standard error with exit code 2, the game with no display to open on says so
// in one line with exit code 3; in English on an English desktop, in Russian where no
// language is set.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Starts the game and its two tools as child processes and compares each one's exit code, standard
// output and standard error with a row of a table. The two data functions fill one table for
// English and one for Russian, with the same columns, and a single body judges both. That body
// strips the display and language settings from the child's environment, then picks the language
// by the name of the test function that is running. The expected exit code of a row also decides
// which stream must hold the text and how strictly it is compared.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersOrRefuses_data();
    void answersOrRefuses();
    void answersOrRefusesInRussianWithoutALocale_data();
    // Qt Test finds a table by the slot's name plus "_data", so this slot exists to run the shared
    // body over the Russian rows; QFETCH reads from the table of the running slot.
    void answersOrRefusesInRussianWithoutALocale() { answersOrRefuses(); }
};

namespace {
// Both tables need these columns in this order: rows are streamed in by position and the body
// fetches them by name and type.
void AddColumns() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The text that starts standard output (for an answer) or that standard error must
    // hold before the usage (for a mistake).
    // The one line of standard error for any other exit code.
    QTest::addColumn<QString>("text");
}
} // namespace

void CommandLineTest::answersOrRefuses_data() {
    AddColumns();

    const QString game = TRIVENS_GAME, inspect = TRIVENS_INSPECT, sim = TRIVENS_SIM;
    // Adjacent literals are joined by the compiler, so TRIVENS_VERSION has to be a string literal.
    // The leading space and the newline pin the version as the whole rest of the line.
    const QString version = QStringLiteral(" " TRIVENS_VERSION "\n");
    QTest::newRow("game help") << game << QStringList{"--help"} << 0
                               << "Usage: trivens [options] [FILE]\n";
    QTest::newRow("game -h") << game << QStringList{"-h"} << 0 << "Usage: trivens ";
    QTest::newRow("game version") << game << QStringList{"--version"} << 0 << "trivens" + version;
    // Options meant for Qt, with their values, must not be taken for unknown options or for files
    // to open.
    QTest::newRow("game Qt options")
        << game << QStringList{"-style", "fusion", "-session", "1a2b", "-reverse", "--version"} << 0
        << "trivens" + version;
    QTest::newRow("game unknown") << game << QStringList{"--fullscreen"} << 2
                                  << "trivens: Unknown option 'fullscreen'.";
    // 0 and 5 lie just outside the range 1 to 4; the value is given once as a separate argument
    // and once after an equals sign.
    QTest::newRow("game scale 0") << game << QStringList{"--scale", "0"} << 2
                                  << "trivens: --scale takes a whole number from 1 to 4";
    QTest::newRow("game scale 5") << game << QStringList{"--scale=5"} << 2
                                  << "trivens: --scale takes a whole number from 1 to 4";
    QTest::newRow("game lang") << game << QStringList{"--lang", "auto"} << 2
                               << "trivens: --lang takes the code of a language: ru, en";
    QTest::newRow("game scale 1.5") << game << QStringList{"--scale", "1.5"} << 2
                                    << "trivens: --scale takes a whole number from 1 to 4";
    QTest::newRow("game scale missing")
        << game << QStringList{"--scale"} << 2 << "trivens: Missing value after '--scale'.";
    QTest::newRow("game two files") << game << QStringList{"a.trv", "b.trv"} << 2
                                    << "trivens: only one saved game can be opened";
    // Compared for equality, so the closing newline belongs to the expected text.
    const QString noDisplay = "trivens: there is no display for the game's window: start it in "
                              "a graphical session (X11 or Wayland)\n";
    QTest::newRow("game without display") << game << QStringList{} << 3 << noDisplay;
    // Here a platform and a display are named on the command line, yet the outcome must match that
    // of having none.
    QTest::newRow("game on a display that does not answer")
        << game << QStringList{"-platform", "xcb", "-display", ":4711"} << 3 << noDisplay;
    QTest::newRow("inspect help") << inspect << QStringList{"--help"} << 0
                                  << "Usage: trv-inspect [options] FILE\n";
    QTest::newRow("inspect version")
        << inspect << QStringList{"--version"} << 0 << "trv-inspect" + version;
    QTest::newRow("inspect unknown")
        << inspect << QStringList{"-x", "a.trv"} << 2 << "trv-inspect: Unknown option 'x'.";
    QTest::newRow("inspect no file")
        << inspect << QStringList{} << 2 << "trv-inspect: one saved game is needed";
    QTest::newRow("inspect two files")
        << inspect << QStringList{"a.trv", "b.trv"} << 2 << "trv-inspect: one saved game is needed";
    QTest::newRow("sim help") << sim << QStringList{"--help"} << 0
                              << "Usage: trivens-sim [options]\n";
    QTest::newRow("sim version") << sim << QStringList{"-v"} << 0 << "trivens-sim" + version;
    QTest::newRow("sim unknown") << sim << QStringList{"--fast"} << 2
                                 << "trivens-sim: Unknown option 'fast'.";
    // The value begins with a dash and still has to reach --games as its number, not be read as an
    // option.
    QTest::newRow("sim bad number") << sim << QStringList{"--games", "-1"} << 2
                                    << "trivens-sim: --games needs a number from 0 to 2147483647";
    QTest::newRow("sim argument") << sim << QStringList{"7"} << 2
                                  << "trivens-sim: unexpected argument 7";
    // Standard output is compared only by its start, so the text stops before the sizes
    // themselves.
    QTest::newRow("sim games") << sim << QStringList{"--games", "2", "--max-turns", "3"} << 0
                               << "seed 1 turns 3 unfinished sizes ";
    // Two games of 3 turns each give the 6 turns. As the summary must come first, --quiet has to
    // suppress the line for each game.
    QTest::newRow("sim summary") << sim << QStringList{"--games=2", "--max-turns=3", "--quiet"} << 0
                                 << "2 games: 0 victories, 0 defeats, 2 unfinished; 6 turns in ";
}

void CommandLineTest::answersOrRefusesInRussianWithoutALocale_data() {
    AddColumns();
    const QString game = TRIVENS_GAME, inspect = TRIVENS_INSPECT, sim = TRIVENS_SIM;
    // Runs on into the second line, so that the description is checked in Russian as well as the
    // usage line.
    QTest::newRow("game help") << game << QStringList{"--help"} << 0
                               << "Использование: trivens [параметры] [FILE]\nПошаговая стратегия";
    QTest::newRow("game unknown") << game << QStringList{"--fullscreen"} << 2
                                  << "trivens: Неизвестный параметр «fullscreen».";
    QTest::newRow("game scale 5") << game << QStringList{"--scale=5"} << 2
                                  << "trivens: --scale принимает целое число от 1 до 4";
    QTest::newRow("game lang") << game << QStringList{"--lang", "de"} << 2
                               << "trivens: --lang принимает код языка: ru, en";
    QTest::newRow("game without display")
        << game << QStringList{} << 3
        << "trivens: нет экрана для окна игры: запустите её в графическом сеансе (X11 или "
           "Wayland)\n";
    QTest::newRow("inspect no file")
        << inspect << QStringList{} << 2 << "trv-inspect: нужна одна сохранённая игра";
    QTest::newRow("sim bad number") << sim << QStringList{"--games", "-1"} << 2
                                    << "trivens-sim: --games ждёт число от 0 до 2147483647";
    QTest::newRow("sim games") << sim << QStringList{"--games", "2", "--max-turns", "3"} << 0
                               << "зерно 1, ходов: 3, не закончена, клеток: ";
    // With --check added, the summary must still come first and standard error stay empty.
    QTest::newRow("sim summary")
        << sim << QStringList{"--games=2", "--max-turns=3", "--quiet", "--check"} << 0
        << "партий: 2; побед: 0, поражений: 0, не закончено: 2; ходов: 6 за ";
}

void CommandLineTest::answersOrRefuses() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With any of these inherited, the game could find somewhere to open, and the rows that expect
    // exit code 3 would fail.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(display);
    // The prefix LANG covers both LANG and LANGUAGE. keys() returns a list of its own, so removing
    // entries inside the loop is fine.
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("LC_")) || name.startsWith(QLatin1String("LANG")))
            env.remove(name);
    // The Russian rows run with no locale at all, the others with LANGUAGE=en.
    const bool english =
        QLatin1String(QTest::currentTestFunction()) == QLatin1String("answersOrRefuses");
    if (english)
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // False also when the program could not be started, so a wrong path fails here; the limit of
    // 30 seconds keeps a program that stays open from hanging the test.
    QVERIFY(process.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    // An answer must leave standard error empty, so even a stray warning fails the row.
    if (exitCode == 0) {
        QVERIFY2(out.startsWith(text), qPrintable(out));
        QCOMPARE(err, QString());
    } else if (exitCode != 2) {
        // Exit code 3 in these tables: the line must be the whole of standard error, with nothing
        // before or after it.
        QCOMPARE(out, QString());
        QCOMPARE(err, text);
    } else {
        QCOMPARE(out, QString());
        const QString usage =
            english ? QStringLiteral("\nUsage: ") : QStringLiteral("\nИспользование: ");
        // The message has to be the first line and end exactly where the row's text ends, as in
        // "trivens: Unknown option 'fullscreen'." followed by a newline and "Usage: ".
        QVERIFY2(err.startsWith(text + usage), qPrintable(err));
    }
}

// Creates an application object without a GUI, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
