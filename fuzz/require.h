// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a fuzz target holds of the reader it drives: a broken promise aborts, which
// libFuzzer reports as a finding with the input that broke it.
#pragma once

#include <cstdlib>

namespace trivens {

inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace trivens
