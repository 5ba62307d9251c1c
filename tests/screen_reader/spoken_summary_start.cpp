// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the saved game that the spoken summary starts from, at the path it is given, with
// its history beside it: a game of a fixed seed whose four opponents lost their cells in
// its last turn, so that the player's first press on the board ends it in a victory.
#include <QString>

#include <cstdio>

#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"

namespace {

using namespace trivens;

// Twenty turns of the seed, then the opponents' cells go free and one more turn ends them.
void PlayToTheLastOpponentTurn(Game& game) {
    game.random.Seed(39);
    NewGame(game, "Слушатель");
    for (int turn = 0; turn < 20; ++turn)
        EndTurn(game);
    for (auto& column : game.board)
        for (Cell& cell : column)
            if (cell.owner != PLAYER)
                cell.owner = FREE;
    for (int k = 0; k < OPPONENT_COUNT; ++k) {
        game.organisms[k].alive = 0;
        game.organisms[k].size = 0;
    }
    EndTurn(game);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spoken_summary_start FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    Game game;
    PlayToTheLastOpponentTurn(game);
    return SaveGameToFile(game, path) && KeepHistoryBeside(game, path) ? 0 : 1;
}
