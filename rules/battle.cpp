// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "rules/game.h"

namespace trivens {

namespace {

const char* const ATTACK_WON_HINT = RULES_TEXT("%1 напал на  %2 и ПОБЕДИЛ!");

// Each weapon is opposed by one protection of the struck side.
struct AttackKind {
    std::int32_t Organism::*weapon;
    std::int32_t Organism::*protection;
};
constexpr AttackKind ATTACK_KINDS[] = {
    {&Organism::spike, &Organism::spikeProtection},
    {&Organism::blades, &Organism::bladesProtection},
    {&Organism::claws, &Organism::clawsProtection},
    {&Organism::tail, &Organism::tailProtection},
    {&Organism::spores, &Organism::sporesProtection},
};

std::int64_t BlowDamage(const Organism& striker, const Organism& struck) {
    std::int64_t sum = 0;
    for (const AttackKind& kind : ATTACK_KINDS)
        sum +=
            std::max<std::int64_t>(0, std::int64_t(striker.*kind.weapon) - struck.*kind.protection);
    return sum;
}

// The fight is decided in closed form instead of blow by blow: a long fight between
// strong regenerators would otherwise take millions of blows. Within one half-round
// the struck side survives all B blows exactly when its life is at least `threshold`,
// and then changes by B * (regeneration - damage); the environment takes 2n - 22 after every
// round n >= 22. So each side's life at the start of round n is a concave function of
// n, and the first round in which it falls short of the threshold is found by a
// search. 128-bit arithmetic keeps every intermediate exact.
__extension__ typedef __int128 Wide;

struct StruckSide {
    Wide life;      // at the start of round 1
    Wide threshold; // the half-round is survived when life >= threshold
    Wide perRound;  // change of life over a survived half-round
};

// Blows of one side per half-round. A negative speed (only a damaged save can hold
// one) counts as 0, so every side strikes at least once a round and the growing
// environment damage ends every fight.
std::int64_t Blows(const Organism& g) {
    // The cap keeps the search inside 128 bits.
    return std::int64_t(std::clamp(g.speed, 0, FIGHT_SPEED_MAX)) + 1;
}

StruckSide Struck(const Organism& struck, const Organism& striker) {
    const Wide damage = BlowDamage(striker, struck);
    const Wide blows = Blows(striker);
    const Wide regeneration = struck.regeneration;
    // Damage comes before the test and regeneration only after a survived blow, so the
    // lowest point of the half-round is after its first blow or after its last one.
    const Wide netLoss = damage - regeneration;
    const Wide threshold = 1 + damage + (netLoss > 0 ? (blows - 1) * netLoss : 0);
    return {Wide(struck.life), threshold, blows * (regeneration - damage)};
}

// Total environment damage after rounds 1..m.
Wide Environment(Wide m) {
    return m < 22 ? 0 : (m - 21) * m;
}

Wide LifeAtRound(const StruckSide& s, Wide n) {
    return s.life + (n - 1) * s.perRound - Environment(n - 1);
}

// The first round in which the side falls while struck.
Wide FallingRound(const StruckSide& s) {
    if (LifeAtRound(s, 1) < s.threshold)
        return 1;
    Wide alive = 1, fallen = 2;
    while (LifeAtRound(s, fallen) >= s.threshold) {
        alive = fallen;
        fallen *= 2;
    }
    while (fallen - alive > 1) {
        const Wide mid = alive + (fallen - alive) / 2;
        (LifeAtRound(s, mid) >= s.threshold ? alive : fallen) = mid;
    }
    return fallen;
}

// The defender that lost a real battle hardens against one kind of attack.
void RaiseProtection(Organism& g, int kind) {
    RaiseWithinBound(g, ATTACK_KINDS[kind].protection);
}

// What the beaten opponent gets out of the player's victory.
void ConsoleBeatenOpponent(Game& game, int defender) {
    Organism& d = game.organisms[defender];
    switch (game.random.Draw(19)) {
    case 3:
    case 18:
        RaiseWithinBound(d, &Organism::vitality);
        d.life = FullLife(d);
        AddAminoAcids(d, 400);
        break;
    case 5:
        RaiseWithinBound(d, &Organism::spike);
        break;
    case 6:
        RaiseWithinBound(d, &Organism::blades);
        break;
    case 7:
        RaiseWithinBound(d, &Organism::claws);
        break;
    case 8:
        RaiseWithinBound(d, &Organism::tail);
        break;
    case 9:
        RaiseWithinBound(d, &Organism::spores);
        break;
    case 13:
        AddTentacle(game, defender);
        break;
    default:
        break;
    }
}

// A beaten attacker's debt is cleared, in a trial as in a real battle; the player hears
// of its defeat.
void AttackerLost(Game& game, int attacker) {
    Organism& a = game.organisms[attacker];
    if (a.aminoAcids < 0)
        a.aminoAcids = 0;
    if (attacker == PLAYER) {
        game.screen.PlaySound(Cue::LostAttackLaugh, Playback::Async);
        game.screen.News(game.screen.Translate(RULES_TEXT("Битва проиграна! :-(")));
    }
}

// A trial only predicts: both sides leave it at full life, and nothing is counted, drawn
// or shown (only opponents fight trials, over a cell that the defender owns).
void TrialOutcome(Game& game, int attacker, int defender, bool attackerWon) {
    if (!attackerWon)
        AttackerLost(game, attacker);
    game.organisms[attacker].life = FullLife(game.organisms[attacker]);
    game.organisms[defender].life = FullLife(game.organisms[defender]);
}

void RealVictory(Game& game, int attacker, int defender) {
    Organism& a = game.organisms[attacker];
    Organism& d = game.organisms[defender];
    ScreenRequests& screen = game.screen;
    d.life = FullLife(d);
    if (--d.size <= 0)
        d.alive = 0;
    RaiseWithinBound(a, &Organism::battlesWon);
    screen.ShowHint(AttackWonHint(game, attacker, defender));
    a.life = FullLife(a);
    if (game.random.Draw(3) == 1)
        RaiseProtection(d, game.random.Draw(5));
    if (defender == PLAYER) {
        screen.News(
            FillIn(screen.Translate(RULES_TEXT("На нас напал %1 и победил! :-(")), {a.name}));
        if (!d.alive) {
            screen.PlaySound(Cue::LostGameLaugh, Playback::Async);
            screen.ShowMessage(screen.Translate(RULES_TEXT("Ну, все, БЛИН! Замочили меня! :-(")));
            screen.GameOver();
        }
    } else if (attacker == PLAYER) {
        ConsoleBeatenOpponent(game, defender);
        screen.PlaySound(Cue::Attack, Playback::Async);
    }
}

// The defender keeps the life it fought with.
void RealDefeat(Game& game, int attacker, int defender) {
    AttackerLost(game, attacker);
    RaiseWithinBound(game.organisms[defender], &Organism::battlesWon);
    game.organisms[attacker].life = FullLife(game.organisms[attacker]);
    if (attacker == PLAYER) {
        AddTentacle(game, defender);
        AddAminoAcids(game.organisms[defender], 5000);
    }
}

} // namespace

std::string AttackWonHint(const Game& game, int attacker, int defender) {
    return FillIn(game.screen.Translate(ATTACK_WON_HINT),
                  {game.organisms[attacker].name, game.organisms[defender].name});
}

// The attacker strikes first in every round, so it wins a round in which both fall.
bool AttackerWinsFight(const Organism& a, const Organism& d) {
    return FallingRound(Struck(d, a)) <= FallingRound(Struck(a, d));
}

void AddTentacle(Game& game, int organism) {
    Organism& g = game.organisms[organism];
    for (Tentacle& slot : g.tentacles) {
        if (!slot.active) {
            slot.active = 1;
            slot.progress = 0;
            ++g.tentacleCount;
            NoteHappening(game, Happening::Tentacle, organism);
            return;
        }
    }
}

int Battle(Game& game, int attacker, int defender, bool real) {
    const bool attackerWon = AttackerWinsFight(game.organisms[attacker], game.organisms[defender]);
    if (real)
        NoteHappening(game, attackerWon ? Happening::AttackWon : Happening::AttackLost, attacker,
                      defender);
    if (!real)
        TrialOutcome(game, attacker, defender, attackerWon);
    else if (attackerWon)
        RealVictory(game, attacker, defender);
    else
        RealDefeat(game, attacker, defender);
    return attackerWon ? attacker : defender;
}

} // namespace trivens
