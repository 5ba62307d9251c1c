// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rules ask of the screen: cues, modal messages, hints, panel refreshes,
// the return to the menu and the buttons of mutation mode. Each game holds a set, which
// the game window fills in; until then they do nothing, so the rules run headless.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Marks a text that the rules show, for the translators: lupdate reads it as QT_TR_NOOP.
// The text stays the Russian one; Translate() gives it in the player's language.
#define RULES_TEXT(text) text

namespace trivens {

enum class Cue {
    NewGame,
    TurnClick,
    MutationClick,
    Capture,
    Refusal,
    Attack,
    LostAttackLaugh,
    LostGameLaugh,
    Sabotage
};

// The wave file of a cue, relative to the sound folder: "ClickHod.wav".
const char* CueFileName(Cue cue);

enum class Playback { Async, Sync };

struct ScreenRequests {
    std::function<void(Cue, Playback)> PlaySound = [](Cue, Playback) {};
    // A modal message box with an OK button; returns when the player has closed it.
    std::function<void(const std::string&)> ShowMessage = [](const std::string&) {};
    // The news of a battle or a sabotage, told through News(): a modal message like
    // ShowMessage while this is empty; the screen fills it in to put such news into the
    // journal and the hint line when the player asks for that.
    std::function<void(const std::string&)> ShowNews;
    std::function<void(const std::string&)> ShowHint = [](const std::string&) {};
    std::function<void(int)> ShowStats = [](int) {};
    std::function<void()> PaintAffordable = [] {};
    // The game is won or lost, its last message read: back to the menu once the handler
    // in progress has finished, as the menu item "Меню" goes.
    std::function<void()> GameOver = [] {};
    // Mutation mode went on or off: the turn button and the caption of the mutation button.
    std::function<void(bool)> SetMutationMode = [](bool) {};
    std::function<void(const std::string&)> SetTurnCaption = [](const std::string&) {};
    // A text marked with RULES_TEXT in the player's language; the Russian one as it is.
    std::function<std::string(const char*)> Translate = [](const char* text) {
        return std::string(text);
    };

    void News(const std::string& text) const {
        if (ShowNews)
            ShowNews(text);
        else
            ShowMessage(text);
    }
};

// The text with "%1", "%2", ... replaced by the values, in their order: the translation
// of a message decides where the names go.
std::string FillIn(std::string text, std::initializer_list<std::string> values);

} // namespace trivens
