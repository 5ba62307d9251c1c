// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history reader under any input: no crash, no sanitizer report, and a history it
// takes writes back to a file that reads again to the same history. The input is the
// digest of the game (32 bytes), the game's turn (32 bits, little-endian) and the file.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

#include "require.h"
#include "savegame/companion_file.h"
#include "savegame/history_file.h"

using namespace trivens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t HEAD = GAME_DIGEST_BYTES + 4;
    if (size < HEAD)
        return 0;
    const QByteArray digest(reinterpret_cast<const char*>(data), GAME_DIGEST_BYTES);
    const std::int32_t turn = qFromLittleEndian<qint32>(data + GAME_DIGEST_BYTES);
    const QByteArrayView file(data + HEAD, qsizetype(size - HEAD));
    const Organism none[ORGANISM_COUNT] = {};
    GameHistory history;
    history.Start(0, none);
    const GameHistory before = history;
    if (!DecodeHistory(file, digest, turn, history)) {
        Require(history == before);
        return 0;
    }
    Require(history.LastTurn() == turn);
    const QByteArray again = EncodeHistory(history, digest);
    GameHistory back;
    Require(DecodeHistory(again, digest, turn, back) && back == history);
    return 0;
}
