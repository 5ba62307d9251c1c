// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing and reading a whole saved game through an in-memory device, and keeping the
// game in progress in its file on disk with its history and journal, as every turn and
// every way out does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/history.h"
#include "rules/new_game.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"
#include "savegame/kept_game.h"

namespace trivens {
namespace {

// A crowded board with every tentacle slot in use, as late in a long game.
void SetUpLateGame(Game& game) {
    game.random.Seed(3);
    NewGame(game, "Валеонис");
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            game.board[x][y].owner = (x + y) % (ORGANISM_COUNT + 1);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        game.organisms[k].size = 0;
        for (int t = 0; t < TENTACLE_SLOTS; ++t)
            AddTentacle(game, k);
    }
    for (const auto& column : game.board)
        for (const Cell& cell : column)
            if (cell.owner != FREE)
                ++game.organisms[cell.owner].size;
    game.turn = 5000;
}

void BM_WriteGameFile(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    SetUpLateGame(game);
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(WriteGameFile(game, buffer));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteGameFile);

void BM_ReadGameFile(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    SetUpLateGame(game);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        WriteGameFile(game, buffer);
    }
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const ReadResult r = ReadGameFile(game, buffer);
        if (!r.accepted())
            state.SkipWithError(r.reason().c_str());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadGameFile);

// A history of `turns` turns up to the game's turn, five happenings in each, the cells
// and amino acids changing as in a game.
void MakeHistory(Game& game, std::int32_t turns) {
    std::vector<TurnRecord> records(std::size_t(turns) + 1);
    std::vector<HistoryEvent> events;
    for (std::size_t t = 1; t < records.size(); ++t) {
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            records[t].cells[std::size_t(k)] = std::uint16_t((t * (k + 3)) % 1296);
            records[t].aminoAcids[std::size_t(k)] = std::int32_t(t * 37 * (k + 1));
            events.push_back({Happening(k % HAPPENING_KINDS), std::uint8_t(k), std::uint8_t(k)});
        }
        records[t].eventsEnd = std::uint32_t(events.size());
    }
    if (!game.history.Restore(game.turn - turns, std::move(records), std::move(events)))
        std::abort();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A keep of the game in progress on the disk, from the copy of the game to the file
// synced and renamed into place, into a data folder of a temporary home, with its
// history beside it: a game just begun, and one of 10,000 turns.
void BM_KeepGame(benchmark::State& state) {
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    SetUpLateGame(game);
    game.turn = 10000;
    MakeHistory(game, std::int32_t(state.range(0)));
    KeptGame kept;
    kept.beginNewGame();
    for (auto _ : state) {
        kept.keep(game);
        kept.waitForWrites();
    }
    QFile file(kept.path());
    QFile history(HistoryPathBeside(kept.path()));
    if (!file.exists() || !history.exists())
        state.SkipWithError("nothing was kept");
    state.SetBytesProcessed(state.iterations() * (file.size() + history.size()));
    state.counters["history KiB"] = double(history.size()) / 1024;
}
BENCHMARK(BM_KeepGame)
    ->Arg(0)
    ->Arg(10000)
    ->ArgNames({"history turns"})
    ->Unit(benchmark::kMicrosecond);

// A late game kept in a data folder of a temporary home, with its journal.
struct KeptLateGame {
    explicit KeptLateGame(std::int32_t turn) {
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        SetUpLateGame(game);
        game.turn = turn;
        kept.followJournal(journal);
        kept.beginNewGame();
    }
    // A turn as the rules close it, with a happening and an entry of the journal.
    void NextTurn() {
        game.history.Note(Happening::Tentacle, PLAYER, 0);
        game.history.EndTurn(++game.turn, game.organisms);
        journal.add(game.turn, QStringLiteral("Ход %1: щупальце запущено").arg(game.turn));
    }

    const QTemporaryDir home;
    const std::unique_ptr<Game> played = std::make_unique<Game>();
    Game& game = *played;
    Journal journal;
    KeptGame kept;
};

// What a turn costs the window to keep, late in games of 100, 10,000 and 50,000 turns:
// the copy of the game and of what the turn added to the history and the journal, handed
// to the writer. The writer's own work (the files, their syncs) is left out of the time:
// it runs on its thread, and each turn waits for it before the next.
void BM_KeepTurn(benchmark::State& state) {
    const auto turns = std::int32_t(state.range(0));
    KeptLateGame late(turns);
    MakeHistory(late.game, turns);
    QList<JournalEntry> entries;
    for (std::int32_t t = std::max(1, turns - Journal::MAX_ENTRIES / 2); t <= turns; ++t)
        entries << JournalEntry{t, QStringLiteral("Ход %1: битва выиграна").arg(t)}
                << JournalEntry{t, QStringLiteral("Ход %1: щупальце запущено").arg(t)};
    late.journal.reset(entries);
    late.kept.keep(late.game);
    late.kept.waitForWrites();
    for (auto _ : state) {
        state.PauseTiming();
        late.NextTurn();
        state.ResumeTiming();
        late.kept.keep(late.game);
        state.PauseTiming();
        late.kept.waitForWrites();
        state.ResumeTiming();
    }
    GameHistory back;
    if (!DecodeHistory(Contents(HistoryPathBeside(late.kept.path())), GameDigest(late.game),
                       late.game.turn, back) ||
        back != late.game.history)
        state.SkipWithError("the history was not kept");
}
BENCHMARK(BM_KeepTurn)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(50000)
    ->ArgNames({"turns"})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// Taking up a kept game of 100 or 50,000 turns, as its files stand after a keep each
// turn: the game file, its history (every turn of it) and its journal (its last
// 20,000 entries).
void BM_TakeUpKeptGame(benchmark::State& state) {
    const auto turns = std::int32_t(state.range(0));
    KeptLateGame late(0);
    late.game.history.Start(0, late.game.organisms);
    for (std::int32_t t = 1; t <= turns; ++t) {
        late.NextTurn();
        late.kept.keep(late.game);
        if (t % 1000 == 0)
            late.kept.waitForWrites();
    }
    late.kept.waitForWrites();
    const QString path = late.kept.path();
    for (auto _ : state) {
        if (!LoadGameFromFile(late.game, path).accepted() || late.game.history.LastTurn() != turns)
            state.SkipWithError("the kept game was not taken up");
        late.journal.reset(LoadJournal(JournalPathFor(path), GameDigest(late.game)));
    }
    state.counters["history KiB"] = double(QFile(HistoryPathBeside(path)).size()) / 1024;
    state.counters["journal KiB"] = double(QFile(JournalPathFor(path)).size()) / 1024;
}
BENCHMARK(BM_TakeUpKeptGame)
    ->Arg(100)
    ->Arg(50000)
    ->ArgNames({"turns"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trivens
