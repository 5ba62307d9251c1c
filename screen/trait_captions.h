// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the status panel that buy one level of a trait in mutation mode: the
// label of each trait and its text, so that the window turns a click into a trait.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "rules/mutations.h"

namespace trivens {

struct TraitCaption {
    Trait trait;
    const char* label; // the caption label's name in the form
    const char* text;  // the caption's text
};

// One row for each trait, in the order of the traits.
inline constexpr TraitCaption TRAIT_CAPTIONS[] = {
    {Trait::Vitality, "vitalityCaption", "Жизнеспособность:"},
    {Trait::Regeneration, "regenerationCaption", "Регенерация:"},
    {Trait::Speed, "speedCaption", "Подвижность:"},
    {Trait::Aggression, "aggressionCaption", "Уровень агрессии:"},
    {Trait::Sensor, "sensorCaption", "Уровень сенсоров:"},
    {Trait::TentacleCount, "tentacleCountCaption", "Щупальца:"},
    {Trait::TentacleLevel, "tentacleLevelCaption", "Уровень щупалец:"},
    {Trait::Spike, "spikeCaption", "Уровень шипа:"},
    {Trait::Blades, "bladesCaption", "Уровень лезвий:"},
    {Trait::Claws, "clawsCaption", "Уровень клешней:"},
    {Trait::Tail, "tailCaption", "Уровень хвоста:"},
    {Trait::Spores, "sporesCaption", "Уровень спор:"},
    {Trait::SpikeProtection, "spikeProtectionCaption", "Защита от колющей атаки:"},
    {Trait::BladesProtection, "bladesProtectionCaption", "Защита от режущей атаки:"},
    {Trait::ClawsProtection, "clawsProtectionCaption", "Защита от рубящей атаки:"},
    {Trait::TailProtection, "tailProtectionCaption", "Защита от удушающей атаки:"},
    {Trait::SporesProtection, "sporesProtectionCaption", "Защита от кислотной атаки:"},
};

constexpr bool EachCaptionIsItsTraitsRow() {
    for (std::size_t i = 0; i < std::size(TRAIT_CAPTIONS); ++i)
        if (TRAIT_CAPTIONS[i].trait != Trait(i))
            return false;
    return std::size(TRAIT_CAPTIONS) == std::size(MUTATIONS);
}
static_assert(EachCaptionIsItsTraitsRow(), "one caption for each trait, in order");

constexpr const TraitCaption& CaptionOf(Trait trait) {
    return TRAIT_CAPTIONS[std::size_t(trait)];
}

// The trait that a click on this caption label buys; nothing for any other label, the
// key legend's among them.
constexpr std::optional<Trait> TraitOfCaption(std::string_view label) {
    for (const TraitCaption& caption : TRAIT_CAPTIONS)
        if (label == caption.label)
            return caption.trait;
    return std::nullopt;
}

} // namespace trivens
