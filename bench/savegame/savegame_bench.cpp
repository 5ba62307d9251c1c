// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing and reading a whole saved game through an in-memory device, and keeping the
// game in progress in its file on disk with its history, as every turn and every way out
// does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/history.h"
#include "rules/new_game.h"
#include "savegame/game_file.h"
#include "savegame/history_file.h"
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
        for (const TCell& cell : column)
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
            records[t].amin[std::size_t(k)] = std::int32_t(t * 37 * (k + 1));
            events.push_back({Happening(k % HAPPENING_KINDS), std::uint8_t(k), std::uint8_t(k)});
        }
        records[t].eventsEnd = std::uint32_t(events.size());
    }
    if (!game.history.Restore(game.turn - turns, std::move(records), std::move(events)))
        std::abort();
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

} // namespace
} // namespace trivens
