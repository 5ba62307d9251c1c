// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the saved game of the start benchmark's largest board: all five organisms
// spread over every cell, and a player whose sensor sees the whole board.
#include <QFile>

#include <cstdio>
#include <memory>

#include "rules/animation.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/game_file.h"

int main(int argc, char** argv) {
    using namespace trivens;
    if (argc != 2) {
        std::fprintf(stderr, "usage: full_board_game FILE.trv\n");
        return 2;
    }
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    NewGame(game, "Валеонис");
    for (Organism& g : game.organisms)
        g.size = 0;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const int owner = (x + y) % ORGANISM_COUNT;
            game.board[x][y].owner = owner;
            SetCellSprites(game, game.board[x][y], owner);
            ++game.organisms[owner].size;
        }
    game.organisms[PLAYER].sensor = BOARD_SIZE - 1;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !WriteGameFile(game, file) ||
        !file.flush()) {
        std::fprintf(stderr, "full_board_game: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
