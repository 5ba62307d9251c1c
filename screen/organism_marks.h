// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The organisms' marks, for players who cannot tell their colours apart: a small glyph of
// each organism, stamped on its cells, drawn along its line of the summary's chart and
// beside its name, and the menu item that shows them, remembered in the settings.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>

#include <functional>

class QAction;
class QImage;
class QPainter;

namespace trivens {

// The glyphs are MARK_SIZE pixels square.
constexpr int MARK_SIZE = 5;

// True where the glyph of `organism` (as OrganismColour counts them) has ink.
bool MarkInk(int organism, int x, int y);

// The ink that stands out on the organism's own colour: black on the light ones, white
// on the dark ones.
QColor MarkInkOnBody(int organism);

// Stamps the mark of `organism` on the cell whose square starts at `cell`: ink and the
// body's colour under it, within the body alone, so the cell keeps its outline.
void StampMarkOnCell(QImage& board, QPoint cell, int organism);

// The glyph at `topLeft`, each of its pixels `pixel` units square: `ink` on `paper`.
void PaintMark(QPainter& painter, QPoint topLeft, int organism, int pixel, QColor ink,
               QColor paper);

// The dashes of the organism's line on the chart, in pen widths; empty for a solid line.
QList<qreal> MarkDashes(int organism);

// Checks the menu item as the settings remember it; each turn of it is remembered and
// handed to `show`.
void FollowMarksItem(QAction* item, std::function<void(bool on)> show);

} // namespace trivens
