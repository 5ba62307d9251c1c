#include "rules/battle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/screen_requests.h"

namespace trivens {

namespace {

// Each weapon is opposed by one protection of the struck side.
struct AttackKind {
    std::int32_t TGamer::*weapon;
    std::int32_t TGamer::*protection;
};
constexpr AttackKind ATTACK_KINDS[] = {
    {&TGamer::schip, &TGamer::Zschip},       {&TGamer::lezvie, &TGamer::Zlezvie},
    {&TGamer::kleschni, &TGamer::Zkleschni}, {&TGamer::hvost, &TGamer::Zhvost},
    {&TGamer::spory, &TGamer::Zspory},
};

std::int64_t BlowDamage(const TGamer& striker, const TGamer& struck) {
    std::int64_t sum = 0;
    for (const AttackKind& kind : ATTACK_KINDS)
        sum += std::max<std::int64_t>(0, std::int64_t(striker.*kind.weapon) - struck.*kind.protection);
    return sum;
}

// Lives run in 64 bits so that strong regeneration cannot overflow them before the
// environment wears both sides down. A negative speed (only a damaged save can hold
// one) counts as 0: every side then strikes at least once a round, and the growing
// environment damage ends every fight.
bool AttackerWinsFight(const TGamer& a, const TGamer& d) {
    std::int64_t lifeA = a.live;
    std::int64_t lifeD = d.live;
    const std::int64_t dmgA = BlowDamage(a, d);
    const std::int64_t dmgD = BlowDamage(d, a);
    const std::int64_t blowsA = std::int64_t(std::max(a.speed, 0)) + 1;
    const std::int64_t blowsD = std::int64_t(std::max(d.speed, 0)) + 1;
    for (std::int64_t round = 1;; ++round) {
        for (std::int64_t b = 0; b < blowsA; ++b) {
            lifeD -= dmgA;
            if (lifeD < 1)
                return true;
            lifeD += d.reg;
        }
        for (std::int64_t b = 0; b < blowsD; ++b) {
            lifeA -= dmgD;
            if (lifeA < 1)
                return false;
            lifeA += a.reg;
        }
        if (round >= 22) {
            lifeA -= 2 * round - 22;
            lifeD -= 2 * round - 22;
        }
    }
}

void RaiseProtection(TGamer& g, int which) {
    std::int32_t TGamer::*const fields[5] = {&TGamer::Zschip, &TGamer::Zlezvie, &TGamer::Zkleschni,
                                             &TGamer::Zhvost, &TGamer::Zspory};
    ++(g.*fields[which]);
}

// What the beaten opponent gets out of the player's victory.
void ConsoleBeatenOpponent(int defender) {
    TGamer& d = Org[defender];
    switch (Random(19)) {
    case 3:
    case 18:
        ++d.vital;
        d.live = d.vital * 10;
        d.amin += 400;
        break;
    case 5: ++d.schip; break;
    case 6: ++d.lezvie; break;
    case 7: ++d.kleschni; break;
    case 8: ++d.hvost; break;
    case 9: ++d.spory; break;
    case 13: AddTentacle(defender); break;
    default: break;
    }
}

} // namespace

void AddTentacle(int organism) {
    TGamer& g = Org[organism];
    for (TTentacle& slot : g.schup) {
        if (!slot.active) {
            slot.active = 1;
            slot.progress = 0;
            ++g.kolschup;
            return;
        }
    }
}

int Battle(int attacker, int defender, bool real) {
    TGamer& a = Org[attacker];
    TGamer& d = Org[defender];
    ScreenRequests& screen = Screen();

    const bool attackerWon = AttackerWinsFight(a, d);
    if (attackerWon) {
        d.live = d.vital * 10;
        if (real)
            --d.size;
        if (d.size <= 0)
            d.alive = 0;
    } else {
        if (a.amin < 0)
            a.amin = 0;
        if (attacker == PLAYER) {
            screen.PlaySound(Cue::Smeh_2, Playback::Async);
            screen.ShowMessage("Битва проиграна! :-(");
        }
    }
    const int winner = attackerWon ? attacker : defender;

    if (real)
        ++Org[winner].bitv;
    if (real && attackerWon)
        screen.ShowHint(a.name + " напал на  " + d.name + " и ПОБЕДИЛ!");
    a.live = a.vital * 10;
    if (!real)
        d.live = d.vital * 10;
    if (real && attackerWon && Random(3) == 1)
        RaiseProtection(d, Random(5));
    if (real && defender == PLAYER && attackerWon)
        screen.ShowMessage("На нас напал " + a.name + " и победил! :-(");
    if (real && attacker == PLAYER && !attackerWon) {
        AddTentacle(defender);
        d.amin += 5000;
    }
    if (real && attacker == PLAYER && attackerWon)
        ConsoleBeatenOpponent(defender);
    if (real && defender == PLAYER && attackerWon && !d.alive) {
        screen.PlaySound(Cue::Smeh_1, Playback::Async);
        screen.ShowMessage("Ну, все, БЛИН! Замочили меня! :-(");
        screen.N2Click();
    }
    if (attacker == PLAYER && attackerWon)
        screen.PlaySound(Cue::Attak, Playback::Async);
    return winner;
}

} // namespace trivens
