// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_copies.h"

#include <QWindow>

namespace trivens {

// Turns what the board and heart pictures last composed into copies from pictures the server
// keeps. The kept pictures are asked for once, at the first call that finds the window exposed,
// and a null answer is final. board() and heart() take the object returned here, since the sheet
// and frame numbers they remember belong to it; a picture is sent at its first use and afterwards
// named by its number. On null the caller has to show its changes by ordinary repaints.
platform::ServerPictures* BoardCopies::server(std::initializer_list<PixelBox*> shown) {
    QWidget* window = shown.begin()[0]->window();
    if (!made && window->windowHandle() && window->windowHandle()->isExposed()) {
        boxes.assign(shown);
        kept = platform::ServerPictures::For(
            window, [this](const QRegion& part) { StoreBoxes(boxes, part); });
        made = true;
    }
    if (!kept)
        return nullptr;
    if (kept->fits())
        return kept.get();
    // The repaints that follow go through the backing store, which gets what it lacks.
    kept->catchUp();
    return nullptr;
}

// The span looks into `squares`, which the next call clears and refills, so it must be used before
// then.
std::span<const ServerCopy> BoardCopies::board(platform::ServerPictures& server,
                                               const BoardPictures& pictures,
                                               const SpriteSheets& sheets) {
    squares.clear();
    for (const BoardPictures::ComposedSquare& s : pictures.ComposedSquares()) {
        if (!s.plain) {
            squares.push_back(ServerCopy{ServerCopy::SENT, s.square.topLeft(), s.square});
            continue;
        }
        int& sheet = sheetsKept[int(s.sheet)];
        if (sheet < 0)
            sheet = server.keep(sheets.sheet(s.sheet));
        squares.push_back(ServerCopy{sheet, s.from, s.square});
    }
    return squares;
}

// The span points at `heartCopy`, which the next call overwrites.
std::span<const ServerCopy> BoardCopies::heart(platform::ServerPictures& server,
                                               const BoardPictures& pictures) {
    const QImage& picture = pictures.HeartBuffer().image();
    const TAnim& anim = pictures.HeartShown();
    // The heart's picture is its frame's alone while it stands at its place.
    if (anim.x != 0 || anim.y != 0 || anim.frame < 0 || anim.frame >= 4) {
        heartCopy = ServerCopy{ServerCopy::SENT, QPoint(0, 0), picture.rect()};
    } else {
        int& frame = heartsKept[anim.frame];
        if (frame < 0)
            frame = server.keep(picture);
        heartCopy = ServerCopy{frame, QPoint(0, 0), picture.rect()};
    }
    return {&heartCopy, 1};
}

} // namespace trivens
