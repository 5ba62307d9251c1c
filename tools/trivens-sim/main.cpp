// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// trivens-sim: plays whole games headless and prints one line per game; with --check
// it is the soak test of the rules.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/command_line.h"
#include "platform/language.h"
#include "savegame/game_file.h"
#include "savegame/history_file.h"
#include "tools/trivens-sim/simulator.h"

namespace {

// The final state of the game just played, as the game itself would save it, with its
// history beside it as the kept game has it: the game loaded from there goes on with it.
bool SaveFinalState(const QString& dir, unsigned seed) {
    const QString path = QDir(dir).filePath(QStringLiteral("seed-%1.trv").arg(seed));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && trivens::WriteGameFile(file) &&
           file.flush() && trivens::KeepHistoryBeside(path);
}

// One game's line, in the language of the desktop:
// "зерно 7, ходов: 412, победа, клеток: 0 0 0 0 388".
QString ResultLine(const trivens::sim::GameResult& r) {
    using trivens::platform::Translated;
    using trivens::sim::Outcome;
    const char* outcome = r.outcome == Outcome::Victory ? QT_TRANSLATE_NOOP("trivens", "победа")
                          : r.outcome == Outcome::Defeat
                              ? QT_TRANSLATE_NOOP("trivens", "поражение")
                              : QT_TRANSLATE_NOOP("trivens", "не закончена");
    QStringList sizes;
    for (int size : r.sizes)
        sizes << QString::number(size);
    return Translated(QT_TRANSLATE_NOOP("trivens", "зерно %1, ходов: %2, %3, клеток: %4"))
        .arg(r.seed)
        .arg(r.turns)
        .arg(Translated(outcome), sizes.join(QLatin1Char(' ')));
}

// Standard output or error; the text of the desktop's language in its encoding.
void Print(std::FILE* stream, const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

bool ParseCount(const char* text, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > max)
        return false;
    out = value;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using trivens::platform::Translated;
    trivens::platform::CommandLine commandLine(
        "trivens-sim",
        QT_TRANSLATE_NOOP("trivens", "Играет целые партии Тривенов без окон, по настоящим "
                                     "правилам, и печатает по строке на партию и итог; с "
                                     "--check это долгая проверка правил."));
    QCommandLineParser& parser = commandLine.parser;
    // Each number option with its largest value and where it goes.
    long long seed = 1, games = 1, maxTurns = 1000;
    const struct {
        QCommandLineOption option;
        long long max;
        long long* value;
    } numbers[] = {
        {{"seed",
          Translated(QT_TRANSLATE_NOOP(
              "trivens", "Зерно первой партии; партия k берёт N + k (по умолчанию 1).")),
          "N"},
         0xffffffffLL,
         &seed},
        {{"games", Translated(QT_TRANSLATE_NOOP("trivens", "Число партий (по умолчанию 1).")), "N"},
         0x7fffffffLL,
         &games},
        {{"max-turns",
          Translated(QT_TRANSLATE_NOOP(
              "trivens", "Партия, идущая дольше N ходов, не закончена (по умолчанию 1000).")),
          "N"},
         0x7fffffffLL,
         &maxTurns},
    };
    const QCommandLineOption checkOption(
        "check",
        Translated(QT_TRANSLATE_NOOP(
            "trivens",
            "Проверять инварианты после каждого действия и хода; при нарушении выйти с кодом 1.")));
    const QCommandLineOption quietOption(
        "quiet", Translated(QT_TRANSLATE_NOOP("trivens", "Без строки на партию, только итог.")));
    const QCommandLineOption saveOption(
        "save",
        Translated(QT_TRANSLATE_NOOP("trivens", "Записать последнее состояние каждой "
                                                "партии в DIR/seed-N.trv, а рядом его историю.")),
        "DIR");
    for (const auto& n : numbers)
        parser.addOption(n.option);
    parser.addOptions({checkOption, quietOption, saveOption});
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return commandLine.error(Translated(QT_TRANSLATE_NOOP("trivens", "лишний аргумент %1"))
                                     .arg(parser.positionalArguments()[0]));
    for (const auto& n : numbers)
        if (parser.isSet(n.option) &&
            !ParseCount(parser.value(n.option).toLocal8Bit().constData(), n.max, *n.value))
            return commandLine.error(
                Translated(QT_TRANSLATE_NOOP("trivens", "--%1 ждёт число от 0 до %2"))
                    .arg(n.option.names()[0])
                    .arg(n.max));
    const bool check = parser.isSet(checkOption);
    const bool quiet = parser.isSet(quietOption);
    const QString saveDir = parser.value(saveOption);
    if (!saveDir.isEmpty() && !QDir().mkpath(saveDir)) {
        const QString failed =
            Translated(QT_TRANSLATE_NOOP("trivens", "не удаётся создать %1")).arg(saveDir);
        std::fprintf(stderr, "trivens-sim: %s\n", failed.toLocal8Bit().constData());
        return 2;
    }

    trivens::sim::GameOptions options;
    options.maxTurns = int(maxTurns);
    options.check = check;
    long long outcomes[3] = {}, turns = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long g = 0; g < games; ++g) {
        const auto result = trivens::sim::PlayGame(unsigned(seed + g), options);
        if (!quiet)
            Print(stdout, ResultLine(result));
        if (!result.violation.empty()) {
            std::fflush(stdout);
            Print(stderr,
                  "trivens-sim: " +
                      Translated(QT_TRANSLATE_NOOP("trivens", "зерно %1: нарушен инвариант: %2"))
                          .arg(result.seed)
                          .arg(QString::fromStdString(result.violation)));
            return 1;
        }
        if (!saveDir.isEmpty() && !SaveFinalState(saveDir, result.seed)) {
            Print(stderr, "trivens-sim: " +
                              Translated(QT_TRANSLATE_NOOP("trivens",
                                                           "зерно %1: партию не удалось записать"))
                                  .arg(result.seed));
            return 1;
        }
        ++outcomes[int(result.outcome)];
        turns += result.turns;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Print(
        stdout,
        Translated(QT_TRANSLATE_NOOP("trivens", "партий: %1; побед: %2, поражений: %3, не "
                                                "закончено: %4; ходов: %5 за %6 с (%7 в "
                                                "секунду)%8"))
            .arg(games)
            .arg(outcomes[0])
            .arg(outcomes[1])
            .arg(outcomes[2])
            .arg(turns)
            .arg(seconds, 0, 'f', 2)
            .arg(seconds > 0 ? double(turns) / seconds : 0.0, 0, 'f', 0)
            .arg(check ? Translated(QT_TRANSLATE_NOOP("trivens", ", нарушений нет")) : QString()));
    return 0;
}
