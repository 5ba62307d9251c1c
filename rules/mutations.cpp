// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/mutations.h"

namespace trivens {

std::int64_t MutationCost(Trait trait, std::int64_t level) {
    if (trait == Trait::Aggression)
        return 5;
    return MutationOf(trait).unit * (level + 1);
}

} // namespace trivens
