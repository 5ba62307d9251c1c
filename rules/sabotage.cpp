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
    // The value of Draw(21) that selects this row, so it lies in 0..20 and no two rows share one.
    int draw;
    // A pointer to member lets one loop lower whichever trait the row names.
    std::int32_t Organism::*field;
    std::int32_t floor;
    // Kept in Russian until Sabotage translates it and appends the victim's name, hence the
    // trailing colon and space.
    const char* message;
};

// Together with THEFT_DRAW the rows cover 16 of the 21 draws; 0, 1, 3, 6 and 9 match nothing, so
// the sabotage fails on them.
constexpr SabotageRow LOWERING_ROWS[] = {
    {4, &Organism::vitality, 2, RULES_TEXT("Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: ")},
    {5, &Organism::regeneration, 0, RULES_TEXT("Понижен уровень РЕГЕНЕРАЦИИ у тривена: ")},
    {7, &Organism::speed, 1, RULES_TEXT("Понижена ПОДВИЖНОСТЬ у тривена: ")},
    {8, &Organism::sensor, 0, RULES_TEXT("Понижен уровень СЕНСОРОВ у тривена: ")},
    {10, &Organism::tentacleLevel, 0, RULES_TEXT("Понижен уровень ШУПАЛЕЦ у тривена: ")},
    {11, &Organism::spike, 0, RULES_TEXT("Понижен уровень ШИПА у тривена: ")},
    {12, &Organism::blades, 0, RULES_TEXT("Понижен уровень ЛЕЗВИЙ у тривена: ")},
    {13, &Organism::claws, 0, RULES_TEXT("Понижен уровень КЛЕШНЕЙ у тривена: ")},
    {14, &Organism::tail, 0, RULES_TEXT("Понижен уровень БОЕВОГО ХВОСТА у тривена: ")},
    {15, &Organism::spores, 0, RULES_TEXT("Понижен уровень СПОР у тривена: ")},
    {16, &Organism::spikeProtection, 0,
     RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ КОЛЮЩЕЙ АТАКИ у тривена: ")},
    {17, &Organism::bladesProtection, 0,
     RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ РЕЖУЩЕЙ АТАКИ у тривена: ")},
    {18, &Organism::clawsProtection, 0,
     RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ РУБЯЩЕЙ АТАКИ у тривена: ")},
    {19, &Organism::tailProtection, 0,
     RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ УДУШАЮЩЕЙ АТАКИ у тривена: ")},
    {20, &Organism::sporesProtection, 0,
     RULES_TEXT("Понижен уровень ЗАЩИТЫ ОТ КИСЛОТНОЙ АТАКИ у тривена: ")},
};

constexpr int THEFT_DRAW = 2;
constexpr const char* THEFT_MESSAGE = RULES_TEXT("Понижен уровень АМИНОКИСЛОТ у тривена: ");

// Guarantees that the victim loop in Sabotage can end: without a living organism besides the owner
// it would draw forever.
bool AnyOtherAlive(const Game& game, int owner) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (k != owner && game.organisms[k].alive)
            return true;
    return false;
}

// Applies the drawn row to the victim; returns its message, or nullptr when it failed.
const char* ApplyEffect(const Game& game, int draw, Organism& owner, Organism& victim) {
    if (draw == THEFT_DRAW) {
        AddAminoAcids(owner, 1000);
        // The loss grows with the game: 5050 on turn 10, 10000 on turn 1000. The product is taken
        // in 64 bits so that a large turn number cannot overflow it.
        AddAminoAcids(victim, -(5 * std::int64_t(game.turn) + 5000));
        if (victim.aminoAcids <= 0)
            victim.aminoAcids = 0;
        return THEFT_MESSAGE;
    }
    for (const SabotageRow& row : LOWERING_ROWS) {
        if (row.draw != draw)
            continue;
        // A trait already at its floor makes the whole sabotage fail, with no second draw:
        // vitality 3 drops to 2, while vitality 2 stays and yields nullptr.
        if (victim.*row.field <= row.floor)
            return nullptr;
        --(victim.*row.field);
        return row.message;
    }
    return nullptr;
}

} // namespace

void Sabotage(Game& game, int owner, int slot) {
    // Returning here leaves the tentacle as it was, neither used up nor sent back.
    if (!AnyOpponentAlive(game) || !AnyOtherAlive(game, owner))
        return;

    Organism& o = game.organisms[owner];
    Tentacle& tentacle = o.tentacles[slot];
    // With others left, the slot is freed, and AdvanceTentacles skips it from then on.
    if (o.tentacleCount > 1) {
        tentacle.active = 0;
        tentacle.progress = 0;
        --o.tentacleCount;
    }
    // The last tentacle is never lost: it starts crawling again.
    if (o.tentacleCount == 1)
        tentacle.progress = 0;

    int victimIndex;
    // Drawing again until the index fits gives every living organism but the owner the same
    // chance. The victim is drawn before the effect, an order that scripted draws depend on.
    do {
        victimIndex = game.random.Draw(ORGANISM_COUNT);
    } while (victimIndex == owner || !game.organisms[victimIndex].alive);
    Organism& victim = game.organisms[victimIndex];

    const char* message = ApplyEffect(game, game.random.Draw(21), o, victim);
    if (message)
        NoteHappening(game, Happening::Sabotage, owner, victimIndex);
    ScreenRequests& screen = game.screen;
    // The player hears of its own sabotage whether it worked or not; an opponent's failed one
    // stays silent.
    if (owner == PLAYER)
        screen.News(message ? screen.Translate(message) + victim.name
                            : screen.Translate(RULES_TEXT("Саботаж не удался! :-(")));
    if (victimIndex == PLAYER && message) {
        // Started before the news, which may be a modal message that returns only once closed.
        screen.PlaySound(Cue::Sabotage, Playback::Async);
        screen.News(screen.Translate(RULES_TEXT("ВНИМАНИЕ! Враг провел саботаж!")));
    }
}

} // namespace trivens
