// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/organism_marks.h"

#include <QAction>
#include <QImage>
#include <QPainter>

#include <array>

#include "platform/settings.h"
#include "rules/game_state.h"
#include "screen/summary_chart.h"

namespace trivens {

namespace {

using Glyph = std::array<const char*, MARK_SIZE>;

// Five shapes that differ in outline and in how much of the square they fill, so that
// they stay apart at a pixel a glyph pixel, whatever colours the player sees.
constexpr Glyph GLYPHS[ORGANISM_COUNT] = {
    {"..#..", "..#..", "#####", "..#..", "..#.."}, // organism 0: a plus
    {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}, // organism 1: a cross
    {"#####", ".....", "#####", ".....", "#####"}, // organism 2: three bars
    {"..#..", ".###.", "#####", ".###.", "..#.."}, // organism 3: a diamond
    {".###.", "#...#", "#...#", "#...#", ".###."}, // the player: a ring
};

// Where the glyph lies in a cell: on the body's middle, below and right of its glint.
constexpr int CELL_OFFSET = 4;

constexpr QRgb EMPTY = 0xff000000;

bool IsOrganism(int organism) {
    return organism >= 0 && organism < ORGANISM_COUNT;
}

} // namespace

bool MarkInk(int organism, int x, int y) {
    if (!IsOrganism(organism) || x < 0 || y < 0 || x >= MARK_SIZE || y >= MARK_SIZE)
        return false;
    return GLYPHS[organism][y][x] == '#';
}

QColor MarkInkOnBody(int organism) {
    const QColor body = OrganismColour(organism);
    return qGray(body.rgb()) > 140 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

void StampMarkOnCell(QImage& board, QPoint cell, int organism) {
    if (!IsOrganism(organism))
        return;
    const QRgb ink = MarkInkOnBody(organism).rgb();
    const QRgb paper = OrganismColour(organism).rgb();
    for (int y = 0; y < MARK_SIZE; ++y) {
        const int row = cell.y() + CELL_OFFSET + y;
        if (row < 0 || row >= board.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(board.scanLine(row));
        for (int x = 0; x < MARK_SIZE; ++x) {
            const int column = cell.x() + CELL_OFFSET + x;
            // The board is black where the body's outline leaves the square empty.
            if (column >= 0 && column < board.width() && line[column] != EMPTY)
                line[column] = MarkInk(organism, x, y) ? ink : paper;
        }
    }
}

void PaintMark(QPainter& painter, QPoint topLeft, int organism, int pixel, QColor ink,
               QColor paper) {
    painter.fillRect(QRect(topLeft, QSize(MARK_SIZE, MARK_SIZE) * pixel), paper);
    for (int y = 0; y < MARK_SIZE; ++y)
        for (int x = 0; x < MARK_SIZE; ++x)
            if (MarkInk(organism, x, y))
                painter.fillRect(QRect(topLeft + QPoint(x, y) * pixel, QSize(pixel, pixel)), ink);
}

QList<qreal> MarkDashes(int organism) {
    switch (organism) {
    case 0:
        return {4, 3};
    case 1:
        return {1, 2};
    case 2:
        return {7, 2, 1, 2};
    case 3:
        return {7, 2, 1, 2, 1, 2};
    default:
        return {}; // the player's line is thick and whole
    }
}

void FollowMarksItem(QAction* item, std::function<void(bool on)> show) {
    item->setChecked(platform::ReadSetting(platform::keys::ORGANISM_MARKS) ==
                     QStringLiteral("true"));
    QObject::connect(item, &QAction::triggered, item, [show = std::move(show)](bool on) {
        platform::WriteSetting(platform::keys::ORGANISM_MARKS,
                               on ? QStringLiteral("true") : QStringLiteral("false"));
        show(on);
    });
}

} // namespace trivens
