// trivens-sim: plays whole games headless and prints one line per game; with --check
// it is the soak test of the rules.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>

#include "savegame/game_file.h"
#include "tools/trivens-sim/simulator.h"

namespace {

const char* const USAGE =
    "usage: trivens-sim [--seed N] [--games N] [--max-turns N] [--check] [--quiet] [--save DIR]\n"
    "       trivens-sim --help\n"
    "  --seed N       seed of the first game; game k uses N + k (default 1)\n"
    "  --games N      number of games (default 1)\n"
    "  --max-turns N  a game still running after N turns is unfinished (default 1000)\n"
    "  --check        check the invariants after every action and turn; exit 1 on a fault\n"
    "  --quiet        no line per game, only the summary\n"
    "  --save DIR     write the last state of every game to DIR/seed-N.trv\n";

// The final state of the game just played, as the game itself would save it.
bool SaveFinalState(const QString& dir, unsigned seed) {
    QFile file(QDir(dir).filePath(QStringLiteral("seed-%1.trv").arg(seed)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           trivens::WriteGameFile(file) && file.flush();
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
    long long seed = 1, games = 1, maxTurns = 1000;
    bool check = false, quiet = false;
    QString saveDir;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        long long* target = arg == "--seed"        ? &seed
                            : arg == "--games"     ? &games
                            : arg == "--max-turns" ? &maxTurns
                                                   : nullptr;
        if (target) {
            const long long max = target == &seed ? 0xffffffffLL : 0x7fffffffLL;
            if (a + 1 >= argc || !ParseCount(argv[a + 1], max, *target)) {
                std::fprintf(stderr, "trivens-sim: %s needs a number from 0 to %lld\n%s",
                             arg.c_str(), max, USAGE);
                return 2;
            }
            ++a;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--save" && a + 1 < argc) {
            saveDir = QString::fromLocal8Bit(argv[++a]);
            if (!QDir().mkpath(saveDir)) {
                std::fprintf(stderr, "trivens-sim: cannot create %s\n", argv[a]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "trivens-sim: unknown option %s\n%s", arg.c_str(), USAGE);
            return 2;
        }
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
