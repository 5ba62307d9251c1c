// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loaded game under play, saved after every action: each save must be read back,
// accepted and equal, so that a game read from any accepted file can be played on and
// kept for ever. The values the fuzzer puts at the reader's bounds are the ones play
// must not step past.
#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "scripted_play.h"

using namespace trivens;

namespace {

constexpr int TURNS = 6;

[[noreturn]] void Finding(const Game& game, const char* action, const char* fault) {
    std::fprintf(stderr, "turn %d, after the %s: %s\n", int(game.turn), action, fault);
    std::abort();
}

void SaveAndReadBack(const Game& game, const char* action) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteGameFile(game, buffer))
        Finding(game, action, "the game cannot be saved");
    SavedGame read;
    if (const ReadResult r = ParseGame(bytes, read); !r.accepted())
        Finding(game, action, r.reason().c_str());
    if (EncodeGame(read) != bytes)
        Finding(game, action, "the save reads back as another game");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlayLoadedGame(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                            TURNS, SaveAndReadBack);
    return 0;
}
