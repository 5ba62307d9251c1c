// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play of the fuzz targets that go on with a loaded game: the input is a saved-game
// file, optionally followed by a script of draws. When the reader accepts the file, the
// game is played on for a few turns, with a capture and a purchase of the player before
// each, the draws taken from the script (then from a fixed generator); the target looks at
// the game after the load and after every action.
#pragma once

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "rules/game.h"
#include "rules/mutations.h"
#include "rules/player_actions.h"
#include "rules/random.h"
#include "rules/screen_requests.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "savegame/game_file.h"

namespace trivens::fuzzing {

// The file ends where its name lengths put the end; whatever follows is the script. A
// damaged length leaves the whole input to the reader, which refuses it.
inline qsizetype FileLength(QByteArrayView input) {
    qsizetype end = OWNERS_BYTES;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        if (input.size() < end + 8)
            return input.size();
        const auto* p = reinterpret_cast<const unsigned char*>(input.data() + end + 4);
        const std::uint32_t length = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
        if (length < 1 || length > MAX_STORED_NAME)
            return input.size();
        end += RECORD_FIXED_BYTES + length;
    }
    return std::min(end + 4, input.size());
}

// The draws of Random(n) and of the player's choices: bytes of the script while they
// last, then a generator that starts afresh for every input.
class Draws {
public:
    explicit Draws(QByteArrayView script) : script(script) {}
    int operator()(int n) {
        if (n <= 0)
            return 0;
        std::uint32_t v = 0;
        for (int bytes = n > 256 ? 2 : 1; bytes > 0; --bytes)
            v = v << 8 | (pos < script.size() ? std::uint8_t(script[pos++]) : generator() & 0xff);
        return int(v % std::uint32_t(n));
    }

private:
    QByteArrayView script;
    qsizetype pos = 0;
    std::minstd_rand generator{1};
};

// A cell next to the player's that it can see and does not own, or the cell under any
// pixel when the draw passes over them.
inline CellPos ChooseClick(const Game& game, Draws& draw) {
    std::vector<std::pair<int, int>> targets;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].visible && game.board[x][y].owner != PLAYER &&
                HasNeighbourOwnedBy(game, x, y, PLAYER))
                targets.emplace_back(x, y);
    const int pick = draw(int(targets.size()) + 1);
    if (pick == int(targets.size()))
        return {draw(BOARD_PX) / CELL_PX, draw(BOARD_PX) / CELL_PX};
    // The pixel inside the cell is drawn as a click would be, so that a script keeps
    // its meaning.
    draw(CELL_PX);
    draw(CELL_PX);
    return {targets[pick].first, targets[pick].second};
}

// `look` is called with "load", then with the name of every action after it. The game is
// a fresh one for every input.
inline void PlayLoadedGame(QByteArrayView input, int turns,
                           const std::function<void(const Game&, const char* action)>& look) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    const qsizetype fileLength = FileLength(input);
    QByteArray file = input.first(fileLength).toByteArray();
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    // The board reset of the load draws the cells' animation frames, which no rule reads;
    // the script is kept for the play.
    if (!ReadGameFile(game, buffer).accepted())
        return;
    look(game, "load");

    Draws draw(input.sliced(fileLength));
    game.random.Script([&draw](int n) { return draw(n); });
    bool backToMenu = false;
    ScreenRequests& screen = game.screen;
    screen.GameOver = [&] { backToMenu = true; };

    UpdateVisibility(game);
    for (int t = 0; t < turns && !backToMenu; ++t) {
        CaptureCell(game, ChooseClick(game, draw));
        look(game, "capture");
        if (backToMenu)
            break;
        SwitchMutationMode(game);
        BuyLevel(game, MUTATIONS[draw(std::size(MUTATIONS))].trait);
        look(game, "mutation");
        EndTurn(game);
        look(game, "turn");
    }
}

} // namespace trivens::fuzzing
