// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game reader under any input: no crash, no sanitizer report, and an accepted
// file writes back to bytes that read again to the same game.
#include <QBuffer>

#include <cstdint>
#include <memory>

#include "require.h"
#include "rules/animation.h"
#include "rules/game.h"
#include "savegame/game_file.h"

using namespace trivens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto loaded = std::make_unique<Game>();
    const Game& game = *loaded;
    const ReadResult result = ReadGameFile(*loaded, buffer);
    if (!result.accepted()) {
        Require(!result.reason().empty());
        return 0;
    }
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            Require(game.board[x][y].frames[0].imgY == CellSpriteRow(game.board[x][y].owner));
    const std::optional<QByteArray> once = EncodeGame(CaptureGame(game));
    Require(once.has_value());
    SavedGame again;
    Require(ParseGame(*once, again).accepted());
    const std::optional<QByteArray> twice = EncodeGame(again);
    Require(twice.has_value() && *twice == *once);
    return 0;
}
