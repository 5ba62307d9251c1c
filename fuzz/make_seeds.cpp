// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpus of the saved-game fuzzer: games our own writer makes, from a
// fresh start to values at the edges of the bounds, and a few that the reader refuses.
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "savegame/game_checks.h"
#include "savegame/game_file.h"

using namespace trivens;

namespace {

// Grows organism k by one free cell next to its territory, as a capture does.
void Grow(Game& game, int k) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].owner == FREE && HasNeighbourOwnedBy(game, x, y, k)) {
                game.board[x][y].owner = k;
                ++game.organisms[k].size;
                return;
            }
}

SavedGame Midgame(Game& game) {
    NewGame(game, "Валеонис");
    for (int step = 0; step < 200; ++step)
        Grow(game, step % ORGANISM_COUNT);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        for (int t = 0; t < k * 4; ++t)
            AddTentacle(game, k);
        if (game.organisms[k].schup[0].active)
            game.organisms[k].schup[0].progress = 30;
        game.organisms[k].amin = 1234 * k;
        game.organisms[k].schip = k;
        game.organisms[k].Zspory = 2 * k;
    }
    game.organisms[PLAYER].captured = 1;
    game.organisms[PLAYER].mutated = 1;
    game.turn = 321;
    return CaptureGame(game);
}

SavedGame AtBounds(Game& game) {
    SavedGame g = Midgame(game);
    for (TGamer& r : g.org)
        for (const ValueBound& b : RECORD_BOUNDS)
            r.*b.member = b.max;
    g.turn = TURN_MAX;
    g.org[PLAYER].name = std::string(255, 'z');
    g.org[0].name = "";
    g.org[1].name = "Ёжик №1 «ЪЬЭЮЯ» ёъьэюя";
    return g;
}

bool Save(const QString& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir + "/" + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: savegame_seeds DIR\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const auto game = std::make_unique<Game>();
    NewGame(*game, "Валеонис");
    const QByteArray fresh = *EncodeGame(CaptureGame(*game));
    const QByteArray midgame = *EncodeGame(Midgame(*game));
    const QByteArray edges = *EncodeGame(AtBounds(*game));
    QByteArray badOwner = midgame;
    badOwner[4 * 37] = 6;
    QByteArray longName = fresh;
    longName[OWNERS_BYTES + 4] = char(0x01);
    longName[OWNERS_BYTES + 5] = char(0x01);
    const bool ok = Save(dir, "new_game", fresh) && Save(dir, "midgame", midgame) &&
                    Save(dir, "at_bounds", edges) && Save(dir, "truncated", midgame.first(5300)) &&
                    Save(dir, "bad_owner", badOwner) && Save(dir, "long_name_length", longName);
    return ok ? 0 : 1;
}
