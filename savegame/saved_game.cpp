// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/saved_game.h"

#include <QString>

#include <utility>

namespace trivens {

ReadResult::ReadResult(Refusal refusal, const char* why, std::vector<std::string> figures,
                       std::optional<Invariant> broken)
    : refusal(refusal), why(why), figures(std::move(figures)), broken(broken) {}

std::string ReadResult::reason(const std::function<std::string(const char*)>& translate) const {
    // A result built by default has no text, so an accepted file gives an empty reason.
    if (!why)
        return {};
    QString text = QString::fromStdString(translate ? translate(why) : std::string(why));
    // Each arg call fills the lowest-numbered marker left, so the figures go in order: "%1 of %2"
    // with "3" and "8" becomes "3 of 8".
    for (const std::string& figure : figures)
        text = text.arg(QString::fromStdString(figure));
    return text.toStdString();
}

} // namespace trivens
