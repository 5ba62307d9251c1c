// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game kept turn after turn, as the game window keeps it, for a loop that kills it at
// random instants. Each run first takes up the kept game the run before left, and fails
// when any turn of its history or journal is missing; then it plays and keeps turns
// until it is killed (or, with --check, ends there). The data folder is under $HOME in
// Qt's test mode, never the player's.
//   keep_turns [--check]
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <memory>

#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"
#include "savegame/kept_game.h"

using namespace trivens;

namespace {

bool GameOver(const Game& game) {
    return !game.organisms[PLAYER].alive || !AnyOpponentAlive(game);
}

// The entries this program writes: one a turn, each with its turn, none missing.
bool WholeJournal(const QList<JournalEntry>& entries, std::int32_t turn) {
    const int first = std::max(1, turn - Journal::MAX_ENTRIES + 1);
    if (entries.size() != turn - first + 1)
        return false;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].turn != first + int(i) ||
            entries[i].text != QStringLiteral("ход %1 сыгран").arg(entries[i].turn))
            return false;
    return true;
}

// Takes up the kept game; false, with what is missing told, when it lost anything.
bool TakeUp(Game& game, const QString& path, Journal& journal, KeptGame& kept) {
    const ReadResult read = LoadGameFromFile(game, path);
    if (!read.accepted()) {
        std::fprintf(stderr, "keep_turns: the kept game is refused: %s\n", read.reason().c_str());
        return false;
    }
    journal.reset(LoadJournal(JournalPathFor(path), GameDigest(game)));
    const GameHistory& history = game.history;
    const bool whole = history.FirstTurn() == 0 && history.LastTurn() == game.turn;
    if (!whole || !WholeJournal(journal.entries(), game.turn)) {
        std::fprintf(stderr,
                     "keep_turns: turn %d: history of turns %d to %d, journal of %lld entries\n",
                     game.turn, history.FirstTurn(), history.LastTurn(),
                     static_cast<long long>(journal.entries().size()));
        return false;
    }
    std::printf("turn %d taken up whole\n", game.turn);
    std::fflush(stdout); // before the kill that may come at any instant
    return kept.beginLoadedGame(path);
}

void BeginNewGame(Game& game, Journal& journal, KeptGame& kept) {
    NewGame(game, "Валеонис");
    kept.beginNewGame();
    journal.reset();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const bool checkOnly = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    game.random.Seed(unsigned(QCoreApplication::applicationPid()));
    RemoveStrayTemporaries();
    Journal journal;
    KeptGame kept;
    kept.followJournal(journal);
    const QString path = MostRecentKeptGame();
    if (!path.isEmpty()) {
        if (!TakeUp(game, path, journal, kept))
            return 1;
    } else if (checkOnly) {
        std::fputs("keep_turns: no kept game\n", stderr);
        return 1;
    } else {
        BeginNewGame(game, journal, kept);
    }
    if (checkOnly)
        return 0;
    for (;;) {
        EndTurn(game);
        if (GameOver(game)) {
            kept.keep(game);
            BeginNewGame(game, journal, kept);
            continue;
        }
        journal.add(game.turn, QStringLiteral("ход %1 сыгран").arg(game.turn));
        kept.keep(game);
        kept.waitForWrites();
        QCoreApplication::processEvents();
    }
}
