// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of "Итоги игры": the result, a chart of the cells each organism held in
// every turn and the table of its figures, painted by one function for the window and
// for the saved picture alike.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "rules/history.h"

class QPainter;

namespace trivens {

struct Game;

// The body colour of an organism's cells on the board.
QColor OrganismColour(int organism);
// The organism's colour on the black of the chart and the table: lighter where the
// board's would hardly show.
QColor ColourOnBlack(int organism);

struct SummaryFacts {
    bool victory = false;
    std::int32_t turns = 0;
    std::array<QString, ORGANISM_COUNT> names;
    const GameHistory* history = nullptr;
    std::array<OrganismTotals, ORGANISM_COUNT> totals{};
    std::array<std::int32_t, ORGANISM_COUNT> mostAminoAcids{};
    // Each organism's mark along its line and beside its name and numbers, as the board
    // shows them.
    bool marks = false;
};

// The figures of the game as it ends.
SummaryFacts FactsOfTheGame(const Game& game, bool victory);

// Where the parts of the picture go in `area`, and where a turn and a number of cells
// fall on the chart.
struct SummaryLayout {
    SummaryLayout(const QRect& area, const SummaryFacts& facts);
    QRect heading, chart, plot, table;
    // The table's columns across its titles, and where its rows of figures stand.
    std::vector<QRect> columns;
    QRect rows;
    int XOfTurn(std::int32_t turn) const;
    int YOfCells(int cells) const;

    std::int32_t firstTurn = 0, lastTurn = 0;
    int cellsTop = 1; // the number of cells at the top of the plot
};

// The heading: the result, then the number of turns.
QStringList SummaryHeading(const SummaryFacts& facts);

// The table's texts: the titles, then one row for each organism. The column of cells
// taken from the others holds five figures, one for each organism in their order, "·"
// for the row's own.
constexpr int TAKEN_COLUMN = 6;
std::vector<QStringList> SummaryRows(const SummaryFacts& facts);
// The headings of those five figures: the shortest starts of the names that tell them
// apart, or the organisms' numbers from 1 where names are alike.
QStringList TakenHeadings(const SummaryFacts& facts);

// What a screen reader says of the game: the result and the player's own figures; the
// chart in words, each organism's cells at the end or its end, and its most; the table's
// rows with the figures taken from each other named.
QString SpokenSummary(const SummaryFacts& facts);
QString SpokenChart(const SummaryFacts& facts);
std::vector<QStringList> SpokenRows(const SummaryFacts& facts);

void PaintSummary(QPainter& painter, const QRect& area, const SummaryFacts& facts);

// The picture as "Сохранить картинку" writes it.
QImage SummaryPicture(const SummaryFacts& facts, QSize size, qreal pixelRatio);

// The smallest size at which the picture stays readable.
QSize SummaryMinimumSize();

} // namespace trivens
