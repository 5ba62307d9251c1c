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

ScreenRequests& Screen() {
    static ScreenRequests requests;
    return requests;
}

} // namespace trivens
