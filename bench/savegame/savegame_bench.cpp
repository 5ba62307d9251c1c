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
#include <vector>

#include "rules/battle.h"
#include "rules/history.h"
#include "rules/new_game.h"
#include "rules/random.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"
#include "savegame/kept_game.h"

namespace trivens {
namespace {

// A crowded board with every tentacle slot in use, as late in a long game.
void SetUpLateGame() {
    SeedRandom(3);
    NewGame("Валеонис");
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            Board[x][y].owner = (x + y) % (ORGANISM_COUNT + 1);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        Org[k].size = 0;
        for (int t = 0; t < TENTACLE_SLOTS; ++t)
            AddTentacle(k);
    }
    for (const auto& column : Board)
        for (const TCell& cell : column)
            if (cell.owner != FREE)
                ++Org[cell.owner].size;
    Turn = 5000;
}

void BM_WriteGameFile(benchmark::State& state) {
    SetUpLateGame();
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(WriteGameFile(buffer));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteGameFile);

void BM_ReadGameFile(benchmark::State& state) {
    SetUpLateGame();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        WriteGameFile(buffer);
    }
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const ReadResult r = ReadGameFile(buffer);
        if (!r.accepted())
            state.SkipWithError(r.reason().c_str());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadGameFile);

// A history of `turns` turns up to the game's turn, five happenings in each, the cells
// and amino acids changing as in a game.
void MakeHistory(std::int32_t turns) {
    std::vector<TurnRecord> records(std::size_t(turns) + 1);
    std::vector<HistoryEvent> events;
    for (std::size_t t = 1; t < records.size(); ++t) {
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            records[t].cells[std::size_t(k)] = std::uint16_t((t * (k + 3)) % 1296);
            records[t].amin[std::size_t(k)] = std::int32_t(t * 37 * (k + 1));
            events.push_back({Happening(k % HAPPENING_KINDS), std::uint8_t(k), std::uint8_t(k)});
        }
        records[t].eventsEnd = std::uint32_t(events.size());
    }
    if (!History().Restore(Turn - turns, std::move(records), std::move(events)))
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
    SetUpLateGame();
    Turn = 10000;
    MakeHistory(std::int32_t(state.range(0)));
    GameReady = true;
    KeptGame kept;
    kept.beginNewGame();
    for (auto _ : state) {
        kept.keep();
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
        SetUpLateGame();
        Turn = turn;
        GameReady = true;
        kept.followJournal(journal);
        kept.beginNewGame();
    }
    // A turn as the rules close it, with a happening and an entry of the journal.
    void NextTurn() {
        History().Note(Happening::Tentacle, PLAYER, 0);
        History().EndTurn(++Turn);
        journal.add(Turn, QStringLiteral("Ход %1: щупальце запущено").arg(Turn));
    }

    const QTemporaryDir home;
    Journal journal;
    KeptGame kept;
};

// What a turn costs the window to keep, late in games of 100, 10,000 and 50,000 turns:
// the copy of the game and of what the turn added to the history and the journal, handed
// to the writer. The writer's own work (the files, their syncs) is left out of the time:
// it runs on its thread, and each turn waits for it before the next.
void BM_KeepTurn(benchmark::State& state) {
    const auto turns = std::int32_t(state.range(0));
    KeptLateGame game(turns);
    MakeHistory(turns);
    QList<JournalEntry> entries;
    for (std::int32_t t = std::max(1, turns - Journal::MAX_ENTRIES / 2); t <= turns; ++t)
        entries << JournalEntry{t, QStringLiteral("Ход %1: битва выиграна").arg(t)}
                << JournalEntry{t, QStringLiteral("Ход %1: щупальце запущено").arg(t)};
    game.journal.reset(entries);
    game.kept.keep();
    game.kept.waitForWrites();
    for (auto _ : state) {
        state.PauseTiming();
        game.NextTurn();
        state.ResumeTiming();
        game.kept.keep();
        state.PauseTiming();
        game.kept.waitForWrites();
        state.ResumeTiming();
    }
    GameHistory back;
    if (!DecodeHistory(Contents(HistoryPathBeside(game.kept.path())), GameDigest(), Turn, back) ||
        back != History())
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
    KeptLateGame game(0);
    History().Start(0);
    for (std::int32_t t = 1; t <= turns; ++t) {
        game.NextTurn();
        game.kept.keep();
        if (t % 1000 == 0)
            game.kept.waitForWrites();
    }
    game.kept.waitForWrites();
    const QString path = game.kept.path();
    for (auto _ : state) {
        if (!LoadGameFromFile(path).accepted() || History().LastTurn() != turns)
            state.SkipWithError("the kept game was not taken up");
        game.journal.reset(LoadJournal(JournalPathFor(path), GameDigest()));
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
