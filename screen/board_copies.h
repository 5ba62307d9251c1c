// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's pictures kept by the X server, and the copies that show a tick's
// changes from them: a cell's square is a rectangle of the cells' sheet, the heart one of
// its four frames. Only a square that shows more than its cell (the selection over it,
// black) is sent pixel by pixel.
#pragma once

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/server_pictures.h"
#include "screen/board_drawing.h"
#include "screen/pixel_box.h"
#include "screen/sprite_sheets.h"

namespace trivens {

class BoardCopies {
public:
    // The pictures the server keeps for the window of `boxes` (the board's and the
    // hearts'), made at the first call once the window is shown; null where it keeps
    // none (another windowing system, a factor between whole ones, another window than it
    // was made for).
    platform::ServerPictures* server(std::initializer_list<PixelBox*> boxes);

    // The copies that show the squares the last ComposeBoard composed, for `server`.
    std::span<const ServerCopy> board(platform::ServerPictures& server,
                                      const BoardPictures& pictures, const SpriteSheets& sheets);
    // The copy that shows the heart as it stands now, for `server`.
    std::span<const ServerCopy> heart(platform::ServerPictures& server,
                                      const BoardPictures& pictures);

private:
    std::vector<PixelBox*> boxes;
    std::unique_ptr<platform::ServerPictures> kept;
    bool made = false;
    // By their number, the sheets and the heart's frames the server keeps; -1 for none yet.
    int sheetsKept[4] = {-1, -1, -1, -1};
    int heartsKept[4] = {-1, -1, -1, -1};
    std::vector<ServerCopy> squares;
    ServerCopy heartCopy{};
};

} // namespace trivens
