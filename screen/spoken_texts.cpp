// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/spoken_texts.h"

#include <QCoreApplication>

#include "rules/game.h"
#include "screen/accessible_names.h"
#include "screen/trait_captions.h"

namespace trivens {

namespace {

// Makes the spoken sentences from the game's state without changing it. Before a press, the
// outcome the rules foresee becomes a hint; after it, PressResult compares the cell's owner with
// the earlier one. PurchaseResult does the same with a trait's level, so the caller must note the
// old values before acting and ask for the text afterwards. An empty string means there is nothing
// to say.
QString Tr(const char* text) {
    return QCoreApplication::translate("AccessibleNames", text);
}

QString OrganismName(const Game& game, int index) {
    return QString::fromStdString(game.organisms[index].name);
}

// The caption as the panel shows it, without its colon.
QString CaptionName(int index) {
    // Translated in the context "GameWindow", unlike the other texts here. The colon is looked for
    // after translation, so a translation without one loses no letter.
    QString caption = QCoreApplication::translate("GameWindow", TRAIT_CAPTIONS[index].text);
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

QString OutcomeText(const Game& game, CellPos cell, PressOutcome outcome) {
    switch (outcome) {
    case PressOutcome::Nothing:
        return {};
    case PressOutcome::MutationMode:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "в режиме мутации клетки не заражаются"));
    case PressOutcome::CapturedAlready:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "за этот ход одна клетка уже заражена"));
    case PressOutcome::OutOfReach:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "не дотянуться: рядом нет своей клетки"));
    case PressOutcome::TooLittleAggression:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames",
                                    "агрессии не хватает на новую клетку, нужна мутация"));
    case PressOutcome::Capture:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Enter заражает клетку"));
    // The owner serves as an index into the organisms, so this case relies on the cell belonging
    // to one of them.
    case PressOutcome::Battle:
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Enter начинает бой с %1"))
            .arg(OrganismName(game, game.board[cell.x][cell.y].owner));
    }
    // Each case above returns, so this serves a value outside them. Having no default label lets a
    // compiler warn of an outcome left out.
    return {};
}

} // namespace

QString PressDescription(const Game& game, CellPos cell) {
    return OutcomeText(game, cell, OutcomeOfPress(game, cell));
}

// `game` is the state after the press, `outcome` the forecast from before it. A cell that has just
// become the player's is reported as captured, whether it was taken freely or in battle. If
// organism 2 held it and still does after a Battle, the battle was lost.
QString PressResult(const Game& game, CellPos cell, int ownerBefore, PressOutcome outcome) {
    const int owner = game.board[cell.x][cell.y].owner;
    if (owner == PLAYER && ownerBefore != PLAYER)
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Заражена: %1"))
            .arg(CellDescription(game, cell));
    if (outcome != PressOutcome::Battle)
        return {};
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Бой проигран: %1"))
        .arg(CellDescription(game, cell));
}

// `index` picks from both MUTATIONS and TRAIT_CAPTIONS, so the two must keep the same order.
QString MutationCaptionText(const Game& game, int index) {
    const MutationRow& row = MUTATIONS[index];
    const Organism& player = game.organisms[PLAYER];
    // `row.field` is a pointer to a member, so one piece of code reads whichever trait the row
    // stands for.
    const std::int32_t level = player.*row.field;
    const QString head = Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, уровень %2"))
                             .arg(CaptionName(index))
                             .arg(level);
    const MutationCheck check = CheckPurchase(player, row);
    // Settled before the price, which is left out when there is no higher level to buy.
    if (check == MutationCheck::Highest)
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, выше не поднять")).arg(head);
    const qint64 price = MutationCost(row.trait, level);
    // Any answer other than Allowed is spoken as too few amino acids, since Highest has already
    // returned.
    const QString verdict = check == MutationCheck::Allowed
                                ? Tr(QT_TRANSLATE_NOOP("AccessibleNames", "хватает"))
                                : Tr(QT_TRANSLATE_NOOP("AccessibleNames", "не хватает"));
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, цена %2 аминокислот, есть %3: %4"))
        .arg(head)
        .arg(price)
        .arg(player.aminoAcids)
        .arg(verdict);
}

QString MutationModeText(const Game& game, int index) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames",
                                "Режим мутации: стрелки выбирают, Enter покупает. %1"))
        .arg(MutationCaptionText(game, index));
}

QString MutationCancelledText() {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Режим мутации отменён"));
}

QString PurchaseResult(const Game& game, int index, std::int32_t levelBefore,
                       std::int32_t aminoAcidsBefore) {
    const MutationRow& row = MUTATIONS[index];
    const Organism& player = game.organisms[PLAYER];
    const std::int32_t level = player.*row.field;
    // A changed level is the sign of a purchase. Going from 4 to 5 with 30 amino acids left is
    // told as level 5, 30 left, both read after the purchase.
    if (level != levelBefore)
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Куплено: %1, уровень %2, осталось %3 "
                                                       "аминокислот"))
            .arg(CaptionName(index))
            .arg(level)
            .arg(player.aminoAcids);
    // Still in mutation mode: the second purchase of a turn, whose hint says so itself.
    if (game.mutationMode)
        return {};
    if (CheckPurchase(player, row) == MutationCheck::Highest)
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Не куплено: %1 выше не поднять"))
            .arg(CaptionName(index));
    // The level has not changed here, so this is the price that was asked. It is set against the
    // amount held before the attempt.
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Не куплено: %1 стоит %2 аминокислот, есть %3"))
        .arg(CaptionName(index))
        .arg(MutationCost(row.trait, level))
        .arg(aminoAcidsBefore);
}

} // namespace trivens
