// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/sabotage.h"

#include <cstdint>

#include "rules/game.h"

namespace trivens {

namespace {

// One row of the effect table: the field lowered by 1 while it is above `floor`.
struct SabotageRow {
    int draw;
    std::int32_t TGamer::*field;
    std::int32_t floor;
    const char* message;
};

constexpr SabotageRow LOWERING_ROWS[] = {
    {4, &TGamer::vital, 2, RULES_TEXT("Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: ")},
    {5, &TGamer::reg, 0, RULES_TEXT("Понижен уровень РЕГЕНЕРАЦИИ у тривена: ")},
    {7, &TGamer::speed, 1, RULES_TEXT("Понижена ПОДВИЖНОСТЬ у тривена: ")},
    {8, &TGamer::sensor, 0, RULES_TEXT("Понижен уровень СЕНСОРОВ у тривена: ")},
    {10, &TGamer::urschup, 0, RULES_TEXT("Понижен уровень ШУПАЛЕЦ у тривена: ")},
    {11, &TGamer::schip, 0, RULES_TEXT("Понижен уровень ШИПА у тривена: ")},
    {12, &TGamer::lezvie, 0, RULES_TEXT("Понижен уровень ЛЕЗВИЙ у тривена: ")},
    {13, &TGamer::kleschni, 0, RULES_TEXT("Понижен уровень КЛЕШНЕЙ у тривена: ")},
    {14, &TGamer::hvost, 0, RULES_TEXT("Понижен уровень БОЕВОГО ХВОСТА у тривена: ")},
    {15, &TGamer::spory, 0, RULES_TEXT("Понижен уровень СПОР у тривена: ")},
    {16, &TGamer::Zschip, 0, RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ КОЛЮЩЕЙ АТАКИ у тривена: ")},
    {17, &TGamer::Zlezvie, 0, RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ РЕЖУЩЕЙ АТАКИ у тривена: ")},
    {18, &TGamer::Zkleschni, 0, RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ РУБЯЩЕЙ АТАКИ у тривена: ")},
    {19, &TGamer::Zhvost, 0, RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ УДУШАЮЩЕЙ АТАКИ у тривена: ")},
    {20, &TGamer::Zspory, 0, RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ КИСЛОТНОЙ АТАКИ у тривена: ")},
};

constexpr int THEFT_DRAW = 2;
constexpr const char* THEFT_MESSAGE = RULES_TEXT("Понижен уровень АМИНОКИСЛОТ у тривена: ");

bool AnyOtherAlive(const Game& game, int owner) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (k != owner && game.organisms[k].alive)
            return true;
    return false;
}

// Applies the drawn row to the victim; returns its message, or nullptr when it failed.
const char* ApplyEffect(const Game& game, int draw, TGamer& owner, TGamer& victim) {
    if (draw == THEFT_DRAW) {
        AddAmin(owner, 1000);
        AddAmin(victim, -(5 * std::int64_t(game.turn) + 5000));
        if (victim.amin <= 0)
            victim.amin = 0;
        return THEFT_MESSAGE;
    }
    for (const SabotageRow& row : LOWERING_ROWS) {
        if (row.draw != draw)
            continue;
        if (victim.*row.field <= row.floor)
            return nullptr;
        --(victim.*row.field);
        return row.message;
    }
    return nullptr;
}

} // namespace

void Sabotage(Game& game, int owner, int slot) {
    if (!AnyOpponentAlive(game) || !AnyOtherAlive(game, owner))
        return;

    TGamer& o = game.organisms[owner];
    TTentacle& tentacle = o.schup[slot];
    if (o.kolschup > 1) {
        tentacle.active = 0;
        tentacle.progress = 0;
        --o.kolschup;
    }
    // The last tentacle is never lost: it starts crawling again.
    if (o.kolschup == 1)
        tentacle.progress = 0;

    int victimIndex;
    do {
        victimIndex = game.random.Draw(ORGANISM_COUNT);
    } while (victimIndex == owner || !game.organisms[victimIndex].alive);
    TGamer& victim = game.organisms[victimIndex];

    const char* message = ApplyEffect(game, game.random.Draw(21), o, victim);
    if (message)
        NoteHappening(game, Happening::Sabotage, owner, victimIndex);
    ScreenRequests& screen = game.screen;
    if (owner == PLAYER)
        screen.News(message ? screen.Translate(message) + victim.name
                            : screen.Translate(RULES_TEXT("Саботаж не удался! :-(")));
    if (victimIndex == PLAYER && message) {
        screen.PlaySound(Cue::Sabot, Playback::Async);
        screen.News(screen.Translate(RULES_TEXT("ВНИМАНИЕ! Враг провел саботаж!")));
    }
}

} // namespace trivens
