// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loaded game under play, the rules' invariants checked after every action: a file the
// reader accepts must be a state on which every rule keeps them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules/invariants.h"
#include "scripted_play.h"

using namespace trivens;

namespace {

constexpr int TURNS = 3;

void Check(const Game& game, const char* action) {
    if (const std::string fault = DescribeInvariantFault(game); !fault.empty()) {
        std::fprintf(stderr, "turn %d, after the %s: %s\n", int(game.turn), action, fault.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlayLoadedGame(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                            TURNS, Check);
    return 0;
}
