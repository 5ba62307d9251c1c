// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture cut into cells of one size whose marks are kept a row of cells to a word, column x
// at bit x (the board's changed squares, the menu's changed tiles): the runs of marks of
// a row, and the marked cells as a region of few rectangles.
#pragma once

#include <QRect>
#include <QRegion>
#include <QVarLengthArray>

#include <bit>

namespace trivens::platform {

// Each unbroken run of marks in `row`, from the left: `visit(first, count)`. The row's
// highest bit is never marked.
template <typename Row, typename Visit> void ForEachRun(Row row, Visit visit) {
    while (row != 0) {
        const int first = std::countr_zero(row);
        const int count = std::countr_one(Row(row >> first));
        visit(first, count);
        row &= ~(((Row(1) << count) - 1) << first);
    }
}

// The marked cells of `rowCount` rows, each cell `cell` pixels large, as the fewest rectangles
// of QRegion's own banded form: rows marked alike are one band, and the runs of a band are
// its rectangles.
template <typename Row> QRegion MarkedRegion(const Row rows[], int rowCount, QSize cell) {
    QVarLengthArray<QRect, 64> rects;
    for (int y = 0; y < rowCount;) {
        int end = y + 1;
        while (end < rowCount && rows[end] == rows[y])
            ++end;
        ForEachRun(rows[y], [&](int first, int count) {
            rects.append(QRect(first * cell.width(), y * cell.height(), count * cell.width(),
                               (end - y) * cell.height()));
        });
        y = end;
    }
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}
template <typename Row> QRegion MarkedRegion(const Row rows[], int rowCount, int cell) {
    return MarkedRegion(rows, rowCount, QSize(cell, cell));
}

} // namespace trivens::platform
