// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/journal_wording.h"

#include <QRegularExpression>

#include "rules/battle.h"
#include "rules/game.h"

namespace trivens {

namespace {

// The words between and around the names with each run of blanks made one; the names
// stay as the player and the game wrote them.
QString SingleBlanks(QString line, const QString& attacker, const QString& defender) {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    const QString marks[] = {QStringLiteral("\x01"), QStringLiteral("\x02")};
    line.replace(attacker, marks[0]).replace(defender, marks[1]);
    line.replace(blanks, QStringLiteral(" "));
    return line.replace(marks[0], attacker).replace(marks[1], defender);
}

} // namespace

std::optional<QString> JournalLineOfHint(const Game& game, const QString& hint) {
    for (int attacker = 0; attacker < ORGANISM_COUNT; ++attacker)
        for (int defender = 0; defender < ORGANISM_COUNT; ++defender) {
            if (attacker == defender ||
                hint != QString::fromStdString(AttackWonHint(game, attacker, defender)))
                continue;
            if (defender == PLAYER)
                return std::nullopt;
            return SingleBlanks(hint, QString::fromStdString(game.organisms[attacker].name),
                                QString::fromStdString(game.organisms[defender].name));
        }
    return hint;
}

} // namespace trivens
