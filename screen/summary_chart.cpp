// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/summary_chart.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <functional>

#include "platform/language.h"
#include "rules/game.h"
#include "screen/organism_marks.h"

namespace trivens {

namespace {

constexpr int HEADING_HEIGHT = 30;
constexpr int ROW_HEIGHT = 17;
constexpr int TITLES_HEIGHT = 28;                 // two lines of titles
constexpr int HEADER_HEIGHT = TITLES_HEIGHT + 12; // and the names over the cells taken
constexpr int GAP = 6;
constexpr int Y_TITLE = 14;  // room for the title of the cells' axis, turned on its side
constexpr int Y_LABELS = 34; // room for the numbers of cells left of the plot
constexpr int X_LABELS = 16; // room for the turn numbers below it
constexpr int X_TITLE = 13;  // and for the title of the turns' axis below them
constexpr int PLAYER_LINE = 3;
constexpr int MARK_SPACING = 48; // between the marks along a line
constexpr int BADGE_PIXEL = 2;   // the mark beside a name, at twice its size
// The badge's own colour round the mark, so that dark ink keeps apart from the table's black.
constexpr int BADGE_MARGIN = 2;
constexpr int BADGE = MARK_SIZE * BADGE_PIXEL + 2 * BADGE_MARGIN;
constexpr int TAKEN_MARK = MARK_SIZE + 1;

const QColor PANEL(192, 192, 192);
const QColor BOARD(0, 0, 0);
const QColor GRID(48, 48, 48);
const QColor AXIS(160, 160, 160);
const QColor INK(255, 255, 255);
const QColor TITLE_INK(0, 0, 200);
const QColor VICTORY_INK(0, 120, 0);
const QColor DEFEAT_INK(170, 0, 0);

// The table's columns, in the order painted, with their share of the width.
struct Column {
    const char* title;
    int weight;
};
// The order is shared with SummaryRows, which builds its rows by position, and with TAKEN_COLUMN,
// which must stay the index of the column of cells taken from others. The weights are relative:
// PaintTable adds them up, so they need not reach a fixed total.
constexpr Column COLUMNS[] = {
    {QT_TRANSLATE_NOOP("trivens", "Тривен"), 12},
    {QT_TRANSLATE_NOOP("trivens", "Больше всего\nклеток (ход)"), 12},
    {QT_TRANSLATE_NOOP("trivens", "Аминокислот,\nбольше всего"), 12},
    {QT_TRANSLATE_NOOP("trivens", "Нападения:\nпобеды/пораж."), 12},
    {QT_TRANSLATE_NOOP("trivens", "Оборона:\nпобеды/пораж."), 12},
    {QT_TRANSLATE_NOOP("trivens", "Свободных\nклеток"), 10},
    {QT_TRANSLATE_NOOP("trivens", "Отнято\nу других"), 17},
    {QT_TRANSLATE_NOOP("trivens", "Мутаций"), 8},
    {QT_TRANSLATE_NOOP("trivens", "Щупалец"), 8},
    {QT_TRANSLATE_NOOP("trivens", "Саботажей"), 9},
    {QT_TRANSLATE_NOOP("trivens", "Конец\n(ход)"), 6},
};

QFont Face(const char* family, int pixels, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The largest face of the table, 11 pixels down to 8, for which `fits` holds.
// Measured on the painter's own device, whose scale changes the widths a little.
QFont FittingFace(QPaintDevice* device, bool bold,
                  const std::function<bool(const QFontMetrics&)>& fits) {
    QFont face = Face("MS Sans Serif", 11, bold);
    // The loop stops at 8 pixels without asking `fits`, so the smallest face is returned even when
    // the text is too wide for it.
    while (face.pixelSize() > 8 && !fits(QFontMetrics(face, device)))
        face.setPixelSize(face.pixelSize() - 1);
    return face;
}

// A round number of cells for the grid: 1, 2 or 5 times a power of ten.
int GridStep(int top) {
    // Takes the smallest step that covers `top` in five intervals or fewer. For 37 cells, 5
    // reaches only 25 while 10 reaches 50, so the step is 10.
    int step = 1;
    for (;;) {
        for (int m : {1, 2, 5})
            if (step * m * 5 >= top)
                return step * m;
        step *= 10;
    }
}

int TurnStep(std::int32_t span, int width) {
    // Allows about one label for every 70 pixels, and at least two. A plot 542 pixels wide gives
    // 7, so for a span of 130 turns a step of 10 reaches only 70 and 20 reaches 140: the step is
    // 20. A span of zero gives 1, so the tick loop still advances.
    const int labels = std::max(2, width / 70);
    int step = 1;
    for (;;) {
        for (int m : {1, 2, 5})
            if (std::int64_t(step) * m * labels >= span)
                return step * m;
        step *= 10;
    }
}

// Draws a sunken edge one pixel outside `r`, dark above and to the left, white below and to the
// right. It leaves the inside alone but needs a free pixel around the rectangle.
void Bevel(QPainter& p, const QRect& r) {
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft() - QPoint(1, 1), r.topRight() + QPoint(1, -1));
    p.drawLine(r.topLeft() - QPoint(1, 1), r.bottomLeft() + QPoint(-1, 1));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft() + QPoint(-1, 1), r.bottomRight() + QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(1, -1), r.bottomRight() + QPoint(1, 1));
}

void PaintHeading(QPainter& p, const SummaryLayout& l, const SummaryFacts& f) {
    const QStringList heading = SummaryHeading(f);
    p.setFont(Face("Comic Sans MS", 20, true));
    p.setPen(f.victory ? VICTORY_INK : DEFEAT_INK);
    p.drawText(l.heading.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, heading[0]);
    p.setFont(Face("Comic Sans MS", 15, true));
    p.setPen(TITLE_INK);
    p.drawText(l.heading.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, heading[1]);
}

// The organism's glyph on black at every MARK_SPACING pixels of its line, each line's
// first one a little further on than the last's, so that lines that run together keep
// their marks apart.
void PaintLineMarks(QPainter& p, const QPolygon& line, int organism) {
    if (line.isEmpty())
        return;
    const int half = MARK_SIZE / 2;
    int next = line.front().x() + 6 + organism * (MARK_SPACING / ORGANISM_COUNT);
    for (const QPoint& point : line) {
        if (point.x() < next)
            continue;
        p.fillRect(QRect(point - QPoint(half + 1, half + 1), QSize(MARK_SIZE + 2, MARK_SIZE + 2)),
                   BOARD);
        PaintMark(p, point - QPoint(half, half), organism, 1, ColourOnBlack(organism), BOARD);
        next = point.x() + MARK_SPACING;
    }
}

void PaintAxisTitles(QPainter& p, const SummaryLayout& l) {
    p.save();
    p.setFont(Face("MS Sans Serif", 11, true));
    p.setPen(AXIS);
    p.drawText(QRect(l.plot.left(), l.plot.bottom() + X_LABELS, l.plot.width(), X_TITLE),
               Qt::AlignCenter, platform::Translated(QT_TRANSLATE_NOOP("trivens", "Ходы")));
    p.translate(l.chart.left() + 2, l.plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-l.plot.height() / 2, 0, l.plot.height(), Y_TITLE - 2), Qt::AlignCenter,
               platform::Translated(QT_TRANSLATE_NOOP("trivens", "Клетки")));
    p.restore();
}

void PaintChart(QPainter& p, const SummaryLayout& l, const SummaryFacts& f) {
    p.fillRect(l.chart, BOARD);
    Bevel(p, l.chart);
    p.setFont(Face("Courier New", 11));
    const int cellStep = GridStep(l.cellsTop);
    // The scale ends at the top of the plot, the whole board when it gets that far.
    for (int cells = 0; cells <= l.cellsTop; cells = std::min(cells + cellStep, l.cellsTop)) {
        const int y = l.YOfCells(cells);
        p.setPen(cells == 0 ? AXIS : GRID);
        p.drawLine(l.plot.left(), y, l.plot.right(), y);
        p.setPen(INK);
        p.drawText(QRect(l.chart.left() + Y_TITLE, y - 7, Y_LABELS - 4, 14),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(cells));
        if (cells == l.cellsTop)
            break;
    }
    PaintAxisTitles(p, l);
    const std::int32_t span = l.lastTurn - l.firstTurn;
    const int turnStep = TurnStep(span, l.plot.width());
    const std::int32_t firstTick = (l.firstTurn + turnStep - 1) / turnStep * turnStep;
    for (std::int64_t turn = firstTick; turn <= l.lastTurn; turn += turnStep) {
        const int x = l.XOfTurn(std::int32_t(turn));
        p.setPen(GRID);
        p.drawLine(x, l.plot.top(), x, l.plot.bottom());
        p.setPen(INK);
        p.drawText(QRect(x - 30, l.plot.bottom() + 2, 60, X_LABELS - 2), Qt::AlignCenter,
                   QString::number(turn));
    }
    p.setPen(AXIS);
    p.drawLine(l.plot.left(), l.plot.top(), l.plot.left(), l.plot.bottom());
    if (!f.history)
        return;

    // The player's heavy line goes first: the others stay in sight where they run along
    // it. The marks go over all the lines.
    std::array<QPolygon, ORGANISM_COUNT> lines;
    for (int k : {PLAYER, 0, 1, 2, 3}) {
        const OrganismTotals& t = f.totals[std::size_t(k)];
        const std::int32_t end = t.endTurn >= 0 ? t.endTurn : l.lastTurn;
        QPolygon& line = lines[std::size_t(k)];
        int lastX = -1;
        for (std::int32_t turn = l.firstTurn; turn <= end; ++turn) {
            const QPoint point(l.XOfTurn(turn),
                               l.YOfCells(f.history->At(turn).cells[std::size_t(k)]));
            // Many turns to a pixel column: the column keeps its first and last points.
            if (point.x() == lastX && turn != end && line.size() > 1 &&
                line[line.size() - 2].x() == lastX)
                line.back() = point;
            else
                line << point;
            lastX = point.x();
        }
        QPen pen(ColourOnBlack(k), k == PLAYER ? PLAYER_LINE : 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        if (f.marks && !MarkDashes(k).isEmpty())
            pen.setDashPattern(MarkDashes(k));
        p.setPen(pen);
        p.drawPolyline(line);
        // An aliased line may leave out its last pixel, and the end is what matters.
        p.drawPoint(line.back());
    }
    for (int k = 0; f.marks && k < ORGANISM_COUNT; ++k)
        PaintLineMarks(p, lines[std::size_t(k)], k);
    // Each organism's end: a white cross where its line stops.
    p.setPen(QPen(INK, 1));
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const std::int32_t end = f.totals[std::size_t(k)].endTurn;
        if (end < 0)
            continue;
        const QPoint at(l.XOfTurn(end), l.YOfCells(0) - 4);
        p.drawLine(at + QPoint(-2, -2), at + QPoint(2, 2));
        p.drawLine(at + QPoint(-2, 2), at + QPoint(2, -2));
    }
}

QString Pair(const QString& won, const QString& lost) {
    return won + QLatin1Char('/') + lost;
}

void PaintTable(QPainter& p, const SummaryLayout& l, const SummaryFacts& f) {
    p.fillRect(l.table, BOARD);
    Bevel(p, l.table);
    const std::vector<QRect>& cells = l.columns;
    const std::vector<QStringList> rows = SummaryRows(f);
    // The titles and the figures take the largest faces at which all of them fit their
    // columns; a name may be shortened instead.
    const int slot = cells[TAKEN_COLUMN].width() / ORGANISM_COUNT;
    const int takenMark = f.marks ? TAKEN_MARK : 0;
    const QFont titles = FittingFace(p.device(), true, [&](const QFontMetrics& m) {
        for (std::size_t c = 0; c < std::size(COLUMNS); ++c)
            for (const QString& line : rows[0][qsizetype(c)].split(QLatin1Char('\n')))
                if (m.horizontalAdvance(line) > cells[c].width() - 4)
                    return false;
        return true;
    });
    const int figures =
        FittingFace(p.device(), true, [&](const QFontMetrics& m) {
            for (std::size_t r = 1; r < rows.size(); ++r)
                for (std::size_t c = 1; c < std::size(COLUMNS); ++c)
                    for (const QString& text : rows[r][qsizetype(c)].split(QLatin1Char(' ')))
                        if (m.horizontalAdvance(text) >
                            (c == TAKEN_COLUMN ? slot - takenMark : cells[c].width()) - 6)
                            return false;
            return true;
        }).pixelSize();
    p.setFont(titles);
    p.setPen(INK);
    for (std::size_t c = 0; c < std::size(COLUMNS); ++c)
        p.drawText(cells[c].adjusted(0, 0, 0, TITLES_HEIGHT - ROW_HEIGHT), Qt::AlignCenter,
                   rows[0][qsizetype(c)]);
    // Over the cells taken, whom they were taken from: by name as well as by colour.
    const QStringList from = TakenHeadings(f);
    for (int other = 0; other < ORGANISM_COUNT; ++other) {
        const QRect at(cells[TAKEN_COLUMN].left() + other * slot, l.table.top() + TITLES_HEIGHT - 1,
                       slot, HEADER_HEIGHT - TITLES_HEIGHT);
        p.setPen(ColourOnBlack(other));
        p.drawText(at, Qt::AlignCenter,
                   p.fontMetrics().elidedText(from[other], Qt::ElideRight, slot));
    }
    p.setPen(GRID);
    p.drawLine(l.table.left(), l.table.top() + HEADER_HEIGHT + 1, l.table.right(),
               l.table.top() + HEADER_HEIGHT + 1);

    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const QStringList& texts = rows[std::size_t(k) + 1];
        const QPoint down(0, HEADER_HEIGHT + k * ROW_HEIGHT + 2);
        auto cell = [&](std::size_t c) { return cells[c].translated(down); };
        p.setFont(Face("MS Sans Serif", figures, k == PLAYER));
        const QRect name = cell(0);
        int nameLeft = 13;
        if (f.marks) {
            const QRect badge(name.left(), name.top() + (ROW_HEIGHT - BADGE) / 2, BADGE, BADGE);
            p.fillRect(badge, OrganismColour(k));
            PaintMark(p, badge.topLeft() + QPoint(BADGE_MARGIN, BADGE_MARGIN), k, BADGE_PIXEL,
                      MarkInkOnBody(k), OrganismColour(k));
            nameLeft = BADGE + 3;
        } else {
            p.fillRect(QRect(name.left(), name.top() + 4, 9, 9), ColourOnBlack(k));
        }
        p.setPen(ColourOnBlack(k));
        p.drawText(name.adjusted(nameLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(texts[0], Qt::ElideRight, name.width() - nameLeft));
        p.setPen(INK);
        for (std::size_t c = 1; c < std::size(COLUMNS); ++c)
            if (c != TAKEN_COLUMN)
                p.drawText(cell(c), Qt::AlignCenter, texts[qsizetype(c)]);
        // Taken from each of the others, each number in the colour of the one it was taken from.
        const QRect taken = cell(TAKEN_COLUMN);
        const QStringList numbers = texts[TAKEN_COLUMN].split(QLatin1Char(' '));
        for (int other = 0; other < ORGANISM_COUNT; ++other) {
            QRect number(taken.left() + other * slot, taken.top(), slot, taken.height());
            if (f.marks && other != k) {
                PaintMark(p, QPoint(number.left(), number.center().y() - MARK_SIZE / 2), other, 1,
                          ColourOnBlack(other), BOARD);
                number.setLeft(number.left() + takenMark);
            }
            p.setPen(other == k ? GRID : ColourOnBlack(other));
            p.drawText(number, Qt::AlignCenter, numbers.value(other));
        }
    }
}

} // namespace

QColor OrganismColour(int organism) {
    // The same colours as the cells of the board, by organism and not by picture row.
    static const QColor colours[ORGANISM_COUNT] = {
        {250, 140, 20}, {30, 125, 45}, {150, 88, 38}, {240, 232, 150}, {50, 115, 245}};
    // An index out of range gives gray instead of reading past the array.
    return organism >= 0 && organism < ORGANISM_COUNT ? colours[organism] : QColor(Qt::gray);
}

QColor ColourOnBlack(int organism) {
    // The dark brown of the board would hardly show on black.
    return organism == 2 ? QColor(190, 125, 80) : OrganismColour(organism);
}

QStringList TakenHeadings(const SummaryFacts& f) {
    QStringList headings;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const QString& name = f.names[std::size_t(k)];
        // The shortest start of two letters or more that no other name shares.
        QString heading;
        for (qsizetype length = 2; heading.isEmpty() && length <= name.size(); ++length) {
            const QString start = name.left(length);
            bool shared = false;
            for (int other = 0; other < ORGANISM_COUNT; ++other)
                shared = shared || (other != k && f.names[std::size_t(other)].startsWith(
                                                      start, Qt::CaseInsensitive));
            if (!shared)
                heading = start;
        }
        headings << (heading.isEmpty() ? QString::number(k + 1) : heading);
    }
    return headings;
}

SummaryFacts FactsOfTheGame(const Game& game, bool victory) {
    SummaryFacts f;
    const GameHistory& history = game.history;
    f.victory = victory;
    f.turns = history.LastTurn();
    f.history = &history;
    f.totals = TotalsOf(history);
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        f.names[std::size_t(k)] = QString::fromStdString(game.organisms[k].name);
    for (const TurnRecord& r : history.Turns())
        for (std::size_t k = 0; k < ORGANISM_COUNT; ++k)
            f.mostAminoAcids[k] = std::max(f.mostAminoAcids[k], r.aminoAcids[k]);
    return f;
}

QStringList SummaryHeading(const SummaryFacts& f) {
    // PaintHeading takes these by index: the result goes to the left, the turns to the right. The
    // number is put in after translation, so a translation may place %1 where it likes.
    return {f.victory ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "Победа!"))
                      : platform::Translated(QT_TRANSLATE_NOOP("trivens", "Поражение...")),
            platform::Translated(QT_TRANSLATE_NOOP("trivens", "Ходов сыграно: %1")).arg(f.turns)};
}

std::vector<QStringList> SummaryRows(const SummaryFacts& f) {
    std::vector<QStringList> rows(1);
    for (const Column& c : COLUMNS)
        rows[0] << platform::Translated(c.title);
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const OrganismTotals& t = f.totals[std::size_t(k)];
        QStringList taken;
        for (int other = 0; other < ORGANISM_COUNT; ++other)
            taken << (other == k ? QStringLiteral("·")
                                 : QString::number(t.takenFrom[std::size_t(other)]));
        // An opponent fights for a cell only after a trial at the same strengths, so it
        // never loses a real attack, and no attack on the player is ever held off: those
        // figures are 0 whatever happens and show as a dash, unless a loaded game differs.
        const auto figure = [](int n, bool meaningful) {
            return n != 0 || meaningful ? QString::number(n) : QStringLiteral("—");
        };
        rows.push_back({
            f.names[std::size_t(k)],
            QStringLiteral("%1 (%2)").arg(t.peakCells).arg(t.peakTurn),
            QString::number(f.mostAminoAcids[std::size_t(k)]),
            Pair(figure(t.attacksWon, true), figure(t.attacksLost, k == PLAYER)),
            Pair(figure(t.defencesWon, k != PLAYER), figure(t.defencesLost, true)),
            QString::number(t.takenFrom[FREE]),
            taken.join(QLatin1Char(' ')),
            QString::number(t.mutations),
            QString::number(t.tentacles),
            QString::number(t.sabotages),
            t.endTurn >= 0 ? QString::number(t.endTurn) : QStringLiteral("—"),
        });
    }
    return rows;
}

QString SpokenSummary(const SummaryFacts& f) {
    const QStringList heading = SummaryHeading(f);
    const OrganismTotals& own = f.totals[PLAYER];
    const int cells = f.history ? f.history->At(f.history->LastTurn()).cells[PLAYER] : 0;
    const char* const text =
        QT_TRANSLATE_NOOP("trivens", "%1 %2. Своих клеток в конце: %3, больше всего: %4 (ход %5).");
    return platform::Translated(text)
        .arg(heading[0], heading[1])
        .arg(cells)
        .arg(own.peakCells)
        .arg(own.peakTurn);
}

QString SpokenChart(const SummaryFacts& f) {
    if (!f.history)
        return {};
    const char* const span =
        QT_TRANSLATE_NOOP("trivens", "Клетки каждого тривена по ходам, с %1 по %2.");
    const char* const living =
        QT_TRANSLATE_NOOP("trivens", "%1: в конце %2, больше всего %3 (ход %4).");
    const char* const ended =
        QT_TRANSLATE_NOOP("trivens", "%1: больше всего %2 (ход %3), погиб на %4-м ходу.");
    const std::int32_t last = f.history->LastTurn();
    QStringList parts = {platform::Translated(span).arg(f.history->FirstTurn()).arg(last)};
    for (int k : {PLAYER, 0, 1, 2, 3}) {
        const OrganismTotals& t = f.totals[std::size_t(k)];
        const QString& name = f.names[std::size_t(k)];
        if (t.endTurn >= 0)
            parts << platform::Translated(ended)
                         .arg(name)
                         .arg(t.peakCells)
                         .arg(t.peakTurn)
                         .arg(t.endTurn);
        else
            parts << platform::Translated(living)
                         .arg(name)
                         .arg(f.history->At(last).cells[std::size_t(k)])
                         .arg(t.peakCells)
                         .arg(t.peakTurn);
    }
    return parts.join(QLatin1Char(' '));
}

std::vector<QStringList> SpokenRows(const SummaryFacts& f) {
    std::vector<QStringList> rows = SummaryRows(f);
    rows[0].replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        QStringList taken;
        for (int other = 0; other < ORGANISM_COUNT; ++other)
            if (other != k)
                taken << QStringLiteral("%1: %2")
                             .arg(f.names[std::size_t(other)])
                             .arg(f.totals[std::size_t(k)].takenFrom[std::size_t(other)]);
        rows[std::size_t(k) + 1][TAKEN_COLUMN] = taken.join(QStringLiteral(", "));
    }
    return rows;
}

SummaryLayout::SummaryLayout(const QRect& area, const SummaryFacts& facts) {
    const QRect inner = area.adjusted(GAP, GAP / 2, -GAP, -GAP);
    heading = QRect(inner.left(), inner.top(), inner.width(), HEADING_HEIGHT);
    const int tableHeight = HEADER_HEIGHT + ORGANISM_COUNT * ROW_HEIGHT + 4;
    table = QRect(inner.left(), inner.bottom() - tableHeight + 1, inner.width(), tableHeight);
    chart = QRect(inner.left(), heading.bottom() + GAP, inner.width(),
                  table.top() - GAP - heading.bottom() - GAP);
    plot = chart.adjusted(Y_TITLE + Y_LABELS, 10, -12, -X_LABELS - X_TITLE);
    int weights = 0;
    for (const Column& c : COLUMNS)
        weights += c.weight;
    int x = table.left() + 4;
    const int width = table.width() - 8;
    for (const Column& c : COLUMNS) {
        const int w = width * c.weight / weights;
        columns.emplace_back(x, table.top() + 1, w, ROW_HEIGHT);
        x += w;
    }
    rows = QRect(QPoint(columns.front().left(), table.top() + HEADER_HEIGHT + 3),
                 QSize(x - columns.front().left(), ORGANISM_COUNT * ROW_HEIGHT));
    if (facts.history) {
        firstTurn = facts.history->FirstTurn();
        lastTurn = facts.history->LastTurn();
        int most = 1;
        for (const OrganismTotals& t : facts.totals)
            most = std::max(most, t.peakCells);
        const int step = GridStep(most);
        cellsTop = std::min((most + step - 1) / step * step, BOARD_SIZE * BOARD_SIZE);
    }
}

int SummaryLayout::XOfTurn(std::int32_t turn) const {
    // A history of a single turn has a span of zero; the minimum of 1 avoids dividing by it and
    // puts that turn at the left edge.
    const std::int64_t span = std::max<std::int64_t>(1, std::int64_t(lastTurn) - firstTurn);
    // Scaling by width - 1 puts the last turn on the plot's last pixel column. With turns 0 to 100
    // and a width of 542, turn 50 lies 270 pixels from the left.
    return plot.left() + int((std::int64_t(turn) - firstTurn) * (plot.width() - 1) / span);
}

int SummaryLayout::YOfCells(int cells) const {
    // Nothing held lies just above the axis, so that an ended line stays in sight.
    const int bottom = plot.bottom() - 2;
    // Screen rows grow downwards, so the height is subtracted: zero gives `bottom` and cellsTop
    // gives the plot's top row. The product is 64-bit to avoid overflow before the division.
    return bottom - int(std::int64_t(cells) * (bottom - plot.top()) / std::max(1, cellsTop));
}

void PaintSummary(QPainter& painter, const QRect& area, const SummaryFacts& facts) {
    painter.save();
    // Lines and edges are one pixel wide and stay sharp only without antialiasing; text keeps its
    // smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The panel has to be filled first, because the bevels lie just outside the chart and the
    // table and would be painted over.
    painter.fillRect(area, PANEL);
    const SummaryLayout layout(area, facts);
    PaintHeading(painter, layout, facts);
    PaintChart(painter, layout, facts);
    PaintTable(painter, layout, facts);
    painter.restore();
}

QImage SummaryPicture(const SummaryFacts& facts, QSize size, qreal pixelRatio) {
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    // Set before the painter opens, so that painting uses the logical size while the image holds
    // more pixels: 600 x 330 at a ratio of 1.5 is stored as 900 x 495.
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    PaintSummary(painter, QRect(QPoint(0, 0), size), facts);
    return image;
}

QSize SummaryMinimumSize() {
    return {600, 330};
}

} // namespace trivens
