// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing and reading a whole saved game through an in-memory device, and keeping the
// game in progress in its file on disk, as every turn and every way out does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "rules/battle.h"
#include "rules/new_game.h"
#include "rules/random.h"
#include "savegame/game_file.h"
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

// A keep of the game in progress on the disk, from the copy of the game to the file
// synced and renamed into place, into a data folder of a temporary home.
void BM_KeepGame(benchmark::State& state) {
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    SetUpLateGame();
    GameReady = true;
    KeptGame kept;
    kept.beginNewGame();
    for (auto _ : state) {
        kept.keep();
        kept.waitForWrites();
    }
    QFile file(kept.path());
    if (!file.exists())
        state.SkipWithError("nothing was kept");
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_KeepGame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trivens
