// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// trivens-sim: plays whole games headless and prints one line per game; with --check
// it is the soak test of the rules. With --jobs the games are played side by side and
// told in their order.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include <QDir>
#include <QStringList>

#include "platform/command_line.h"
#include "platform/language.h"
#include "rules/game.h"
#include "savegame/file_names.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "tools/trivens-sim/simulator.h"

namespace {

// The final state of the game just played, as the game itself would save it, with its
// history beside it as the kept game has it: the game loaded from there goes on with it.
bool SaveFinalState(const trivens::Game& game, const QString& dir, unsigned seed) {
    const QString path = QDir(dir).filePath(QStringLiteral("seed-%1.trv").arg(seed));
    // The history is written only once the game file itself is saved; failure of either makes the
    // whole save count as failed.
    return trivens::SaveGameToFile(game, path) && trivens::KeepHistoryBeside(game, path);
}

// One game's line, in the language of the desktop:
// "зерно 7, ходов: 412, победа, клеток: 0 0 0 0 388".
QString ResultLine(const trivens::sim::GameResult& r) {
    using trivens::platform::Translated;
    using trivens::sim::Outcome;
    // QT_TRANSLATE_NOOP only marks the words for translation and yields the literal unchanged; the
    // lookup happens in Translated below.
    const char* outcome = r.outcome == Outcome::Victory ? QT_TRANSLATE_NOOP("trivens", "победа")
                          : r.outcome == Outcome::Defeat
                              ? QT_TRANSLATE_NOOP("trivens", "поражение")
                              : QT_TRANSLATE_NOOP("trivens", "не закончена");
    QStringList sizes;
    for (int size : r.sizes)
        sizes << QString::number(size);
    // Each single arg fills the lowest place marker still left, so the order of the calls must
    // follow %1 to %4. The last call fills %3 and %4 together, in one pass.
    return Translated(QT_TRANSLATE_NOOP("trivens", "зерно %1, ходов: %2, %3, клеток: %4"))
        .arg(r.seed)
        .arg(r.turns)
        .arg(Translated(outcome), sizes.join(QLatin1Char(' ')));
}

// Standard output or error; the text of the desktop's language in its encoding.
void Print(std::FILE* stream, const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// Reads a whole decimal number from 0 to max. On failure out keeps its old value.
bool ParseCount(const char* text, long long max, long long& out) {
    char* end = nullptr;
    // strtoll sets errno when the number overflows but never clears it, so an older error would
    // otherwise spoil a good number.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // "" fails because end stays at text, "12x" because end stops at the x, and "-5" because it is
    // below zero.
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > max)
        return false;
    out = value;
    return true;
}

// One game played, as it is to be told.
struct Played {
    trivens::sim::GameResult result;
    // Stays true when saving wasn't asked for, so only a save that was tried and failed ends the
    // batch.
    bool saved = true;
};

// Games finished in any order, told in the order of the batch: a line each, then the
// first fault ends the batch as it would one game after the other.
class Teller {
public:
    explicit Teller(bool quiet) : quiet(quiet) {}

    // False once the batch has ended: no more games need playing.
    bool Going() const { return !stopped.load(); }

    // Called from whichever thread played the game. A game that is early waits in the map: if 2
    // finishes first it is kept, 0 is then told at once, and the arrival of 1 tells both 1 and 2.
    void Finished(long long index, Played played) {
        const std::lock_guard<std::mutex> lock(mutex);
        waiting.emplace(index, std::move(played));
        // The test of stopped comes after each telling, so games behind the first fault stay in
        // the map and are neither printed nor counted.
        for (auto next = waiting.find(told); next != waiting.end() && !stopped;
             next = waiting.find(told)) {
            Tell(next->second);
            waiting.erase(next);
            ++told;
        }
    }

    int exitCode = 0;
    // Filled under the lock while games run; main reads them only after PlayBatch has returned.
    long long outcomes[3] = {}, turns = 0;

private:
    void Tell(const Played& played) {
        using trivens::platform::Translated;
        const trivens::sim::GameResult& result = played.result;
        if (!quiet)
            Print(stdout, ResultLine(result));
        if (!result.violation.empty()) {
            // Standard output may be buffered, so it is flushed to put the game's own line ahead
            // of the error.
            std::fflush(stdout);
            Print(stderr,
                  "trivens-sim: " +
                      Translated(QT_TRANSLATE_NOOP("trivens", "зерно %1: нарушен инвариант: %2"))
                          .arg(result.seed)
                          .arg(QString::fromStdString(result.violation)));
            Stop();
            return;
        }
        if (!played.saved) {
            Print(stderr, "trivens-sim: " +
                              Translated(QT_TRANSLATE_NOOP("trivens",
                                                           "зерно %1: партию не удалось записать"))
                                  .arg(result.seed));
            Stop();
            return;
        }
        // The outcome's numeric value is the index, and the summary in main prints 0 as victories,
        // 1 as defeats and 2 as unfinished; the enum's order has to match.
        ++outcomes[int(result.outcome)];
        turns += result.turns;
    }

    void Stop() {
        exitCode = 1;
        stopped = true;
    }

    const bool quiet;
    // Guards the waiting games, the next index to tell, the totals and the exit code, and keeps
    // printed lines in order.
    std::mutex mutex;
    std::map<long long, Played> waiting;
    long long told = 0;
    // Atomic because Going reads it without taking the mutex.
    std::atomic<bool> stopped = false;
};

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
    long long seed = 1, games = 1, maxTurns = 1000, jobs = 1;
    // One table serves both to register the options and to read them. The variables above hold the
    // defaults, which stay when an option is absent. The limits keep the later casts to unsigned
    // and int from losing anything.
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
        {{"jobs",
          Translated(QT_TRANSLATE_NOOP(
              "trivens", "Сколько партий играть одновременно, каждую в своём потоке (по "
                         "умолчанию 1).")),
          "N"},
         1024,
         &jobs},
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
    // A value here means the run ends now with that exit code; without one, main goes on.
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
    const bool save = parser.isSet(saveOption);
    const QString saveDir =
        save ? trivens::FileNameArgument(argc, argv, parser.value(saveOption)) : QString();
    if (save && saveDir.isEmpty())
        return commandLine.error(
            Translated(QT_TRANSLATE_NOOP("trivens", "--save ждёт имя папки, не пустое")));
    // Made before any game is played, since SaveFinalState only builds a path inside the folder.
    // mkpath also creates missing parents and succeeds if the folder exists.
    if (save && !QDir().mkpath(saveDir)) {
        const QString failed =
            Translated(QT_TRANSLATE_NOOP("trivens", "не удаётся создать %1")).arg(saveDir);
        std::fprintf(stderr, "trivens-sim: %s\n", failed.toLocal8Bit().constData());
        return 2;
    }

    trivens::sim::GameOptions options;
    options.maxTurns = int(maxTurns);
    options.check = check;
    Teller teller(quiet);
    const auto start = std::chrono::steady_clock::now();
    // Seeds wrap at 32 bits: starting from 4294967295, the second game gets seed 0. With at most
    // 0x7fffffff games no seed repeats, so no two games of a batch share a file name.
    trivens::sim::PlayBatch(
        unsigned(seed), games, int(jobs), options,
        [&](long long index, const trivens::Game& game, const trivens::sim::GameResult& result) {
            // The result is copied because the game may wait in the teller after PlayBatch has
            // dropped its own.
            Played played{result};
            // Runs on the playing thread outside the teller's lock, so saves can overlap. With
            // several jobs, games after a faulty one may already have left their files.
            if (save && result.violation.empty())
                played.saved = SaveFinalState(game, saveDir, result.seed);
            teller.Finished(index, std::move(played));
            // False keeps further games from starting; those already under way still play to their
            // end.
            return teller.Going();
        });
    // PlayBatch joins its threads before returning, so the teller can be read here without the
    // lock. After a fault no summary is printed.
    if (teller.exitCode != 0)
        return teller.exitCode;
    const long long(&outcomes)[3] = teller.outcomes;
    const long long turns = teller.turns;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate is turns over seconds, 412 turns in 2 s giving 206, with 0 shown if no time was
    // measured. The last marker becomes empty without --check.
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
