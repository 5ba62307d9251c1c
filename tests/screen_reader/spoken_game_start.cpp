// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the saved game that the spoken game starts from, at the path it is given: a new
// game of a fixed seed after its first turn, the player's sensors open, with amino acids
// for the aggression that one capture needs and nothing dearer.
#include <QString>

#include <cstdio>

#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/game_file_commands.h"

int main(int argc, char** argv) {
    using namespace trivens;
    if (argc != 2) {
        std::fprintf(stderr, "usage: spoken_game_start FILE\n");
        return 2;
    }
    Game game;
    game.random.Seed(39);
    NewGame(game, "Слушатель");
    EndTurn(game);
    game.organisms[PLAYER].aminoAcids = 20;
    return SaveGameToFile(game, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
