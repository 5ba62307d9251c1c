// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/screen_requests.h"

namespace trivens {

const char* CueFileName(Cue cue) {
    switch (cue) {
    case Cue::NewGame:
        return "NewGame.wav";
    case Cue::ClickHod:
        return "ClickHod.wav";
    case Cue::ClickMut:
        return "ClickMut.wav";
    case Cue::Zahvat:
        return "Zahvat.wav";
    case Cue::No:
        return "No.wav";
    case Cue::Attak:
        return "Attak.wav";
    case Cue::Smeh_2:
        return "Smeh_2.wav";
    case Cue::Smeh_1:
        return "Smeh_1.wav";
    case Cue::Sabot:
        return "Sabot.wav";
    }
    return "";
}

// One pass, so that a name holding "%2" stays as it is.
std::string FillIn(std::string text, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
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
