// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/screen_requests.h"

namespace trivens {

// The names are string literals, so the pointer stays valid and the caller frees nothing.
const char* CueFileName(Cue cue) {
    switch (cue) {
    case Cue::NewGame:
        return "NewGame.wav";
    case Cue::TurnClick:
        return "ClickHod.wav";
    case Cue::MutationClick:
        return "ClickMut.wav";
    case Cue::Capture:
        return "Zahvat.wav";
    case Cue::Refusal:
        return "No.wav";
    case Cue::Attack:
        return "Attak.wav";
    case Cue::LostAttackLaugh:
        return "Smeh_2.wav";
    case Cue::LostGameLaugh:
        return "Smeh_1.wav";
    case Cue::Sabotage:
        return "Sabot.wav";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

// One pass, so that a name holding "%2" stays as it is.
std::string FillIn(std::string text, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' at the very end gets '\0' as its next character and is copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%1" gives index 0. With two values, "%3" gives 2, which is out of range, so it stays in
        // the text.
        const std::size_t n = std::size_t(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace trivens
