// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the player's name to what a saved game can store: characters of the
// Windows-1251 code page, and no control characters (a zero would end the name early).
#pragma once

#include <QValidator>

namespace trivens {

class Windows1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace trivens
