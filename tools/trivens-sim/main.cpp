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

#include "platform/command_line.h"
#include "savegame/game_file.h"
#include "tools/trivens-sim/simulator.h"

namespace {

// The final state of the game just played, as the game itself would save it.
bool SaveFinalState(const QString& dir, unsigned seed) {
    QFile file(QDir(dir).filePath(QStringLiteral("seed-%1.trv").arg(seed)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && trivens::WriteGameFile(file) &&
           file.flush();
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
    trivens::platform::CommandLine commandLine(
        "trivens-sim", "Plays whole games of Trivens headless with the real rules and prints "
                       "one line per game and a summary; with --check it is the soak test "
                       "of the rules.");
    QCommandLineParser& parser = commandLine.parser;
    // Each number option with its largest value and where it goes.
    long long seed = 1, games = 1, maxTurns = 1000;
    const struct {
        QCommandLineOption option;
        long long max;
        long long* value;
    } numbers[] = {
        {{"seed", "Seed of the first game; game k uses N + k (default 1).", "N"},
         0xffffffffLL,
         &seed},
        {{"games", "Number of games (default 1).", "N"}, 0x7fffffffLL, &games},
        {{"max-turns", "A game still running after N turns is unfinished (default 1000).", "N"},
         0x7fffffffLL,
         &maxTurns},
    };
    const QCommandLineOption checkOption(
        "check", "Check the invariants after every action and turn; exit 1 on a fault.");
    const QCommandLineOption quietOption("quiet", "No line per game, only the summary.");
    const QCommandLineOption saveOption(
        "save", "Write the last state of every game to DIR/seed-N.trv.", "DIR");
    for (const auto& n : numbers)
        parser.addOption(n.option);
    parser.addOptions({checkOption, quietOption, saveOption});
    if (const std::optional<int> exit = commandLine.parse(argc, argv))
        return *exit;
    if (!parser.positionalArguments().isEmpty())
        return commandLine.error("unexpected argument " + parser.positionalArguments()[0]);
    for (const auto& n : numbers)
        if (parser.isSet(n.option) &&
            !ParseCount(parser.value(n.option).toLocal8Bit().constData(), n.max, *n.value))
            return commandLine.error(QStringLiteral("--%1 needs a number from 0 to %2")
                                         .arg(n.option.names()[0])
                                         .arg(n.max));
    const bool check = parser.isSet(checkOption);
    const bool quiet = parser.isSet(quietOption);
    const QString saveDir = parser.value(saveOption);
    if (!saveDir.isEmpty() && !QDir().mkpath(saveDir)) {
        std::fprintf(stderr, "trivens-sim: cannot create %s\n", saveDir.toLocal8Bit().constData());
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
            std::printf("%s\n", trivens::sim::FormatResult(result).c_str());
        if (!result.violation.empty()) {
            std::fflush(stdout);
            std::fprintf(stderr, "trivens-sim: seed %u: invariant broken at %s\n", result.seed,
                         result.violation.c_str());
            return 1;
        }
        if (!saveDir.isEmpty() && !SaveFinalState(saveDir, result.seed)) {
            std::fprintf(stderr, "trivens-sim: seed %u: the game could not be saved\n",
                         result.seed);
            return 1;
        }
        ++outcomes[int(result.outcome)];
        turns += result.turns;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld games: %lld victories, %lld defeats, %lld unfinished; %lld turns in "
                "%.2f s (%.0f turns/s)%s\n",
                games, outcomes[0], outcomes[1], outcomes[2], turns, seconds,
                seconds > 0 ? double(turns) / seconds : 0.0, check ? ", no violation" : "");
    return 0;
}
