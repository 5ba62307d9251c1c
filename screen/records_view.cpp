// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/records_view.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/language.h"

namespace trivens {

namespace {

// Builds two record tables once, at a fixed height, and refills them on each showing. MakeTable
// gives both the same fonts, row height and focus rules, and the view stacks them under their
// titles. showTable then sets the row counts, fills the cells through Fill and chooses each
// table's current cell. That last choice matters to a screen reader, because CellFocus passes the
// focus a table receives on to its current cell. The window reads the records from a path, hands
// them to its view and runs modally.
const QColor MARK(255, 230, 120);

// The size is in pixels, not points, so it does not change with the screen's logical DPI.
QFont Face(const char* family, int pixels, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The filter is a child of its table, so the table deletes it and nobody else has to keep or free
// it.
class CellFocus : public QObject {
public:
    explicit CellFocus(QTableWidget* table) : QObject(table), table(table) {
        table->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table && event->type() == QEvent::FocusIn && QAccessible::isActive())
            // After the table's own focus event, which names the table.
            QTimer::singleShot(0, this, [this] { focusCell(); });
        // The event is passed on, not consumed, so the table still handles its focus as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void focusCell() {
        const QModelIndex current = table->currentIndex();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        // The timer fires on a later pass of the event loop, when the focus may have moved on, so
        // it is checked again. An empty table has no valid current cell and stays silent.
        if (!table->hasFocus() || !current.isValid() || !view || !view->tableInterface())
            return;
        if (QAccessibleInterface* cell =
                view->tableInterface()->cellAt(current.row(), current.column())) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    QTableWidget* table;
};

QTableWidget* MakeTable(const QStringList& headers, QWidget* parent) {
    // Starts with the full RECORDS_KEPT rows, because the fixed height below is measured from
    // them; showTable lowers the count later.
    auto* table = new QTableWidget(RECORDS_KEPT, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setFont(Face("MS Sans Serif", 11, true));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise undo the stretch of column 0.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setFont(Face("MS Sans Serif", 11));
    // Rows as tight as the game's panel lines, not the style's roomy default.
    table->verticalHeader()->setMinimumSectionSize(1);
    // The height comes from the table's font, so the font has to be set before this.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 4);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches it and goes on to the next control; the arrows walk its cells, for a
    // screen reader to read them.
    table->setFocusPolicy(Qt::StrongFocus);
    table->setTabKeyNavigation(false);
    FocusCellWithTable(table);
    table->setWordWrap(false);
    // Ten rows and no empty space below them.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, rows and both frame edges: a 20 pixel header, ten rows of 17 and a 1 pixel frame
    // give 20 + 170 + 2 = 192. Needs the final fonts and row height, so it stays last.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length() + 2 * table->frameWidth());
    return table;
}

QLabel* Title(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(Face("Comic Sans MS", 15, true));
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 200);"));
    return label;
}

// Writes one row, a text for each column from the left. The row must already exist, so showTable
// sets the row count first. The table takes ownership of the items.
void Fill(QTableWidget* table, int row, const QStringList& texts, bool marked) {
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (marked) {
            item->setBackground(MARK);
            QFont f = table->font();
            f.setBold(true);
            item->setFont(f);
            // IsMarked reads this flag; the colour and the bold face are for the eye alone.
            item->setData(Qt::UserRole, true);
        }
        table->setItem(row, c, item);
    }
}

// As the player's language writes a date: "04.01.2027 9:44", "1/4/27 9:44 AM".
QString DateText(const QDateTime& date) {
    // Converted to local time first, so that a date held in UTC shows the player's own clock.
    return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

void FocusCellWithTable(QTableWidget* table) {
    new CellFocus(table);
}

// Column 0 is enough, since Fill flags every cell of a marked row. A row without items counts as
// unmarked.
bool IsMarked(const QTableWidget* table, int row) {
    const QTableWidgetItem* item = table->item(row, 0);
    return item && item->data(Qt::UserRole).toBool();
}

RecordsView::RecordsView(QWidget* parent) : QWidget(parent) {
    bestTable = MakeTable({platform::Translated(QT_TRANSLATE_NOOP("trivens", "Имя")),
                           platform::Translated(QT_TRANSLATE_NOOP("trivens", "Ходов")),
                           platform::Translated(QT_TRANSLATE_NOOP("trivens", "Клеток")),
                           platform::Translated(QT_TRANSLATE_NOOP("trivens", "Дата"))},
                          this);
    recentTable = MakeTable({platform::Translated(QT_TRANSLATE_NOOP("trivens", "Имя")),
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Итог")),
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Ходов")),
                             platform::Translated(QT_TRANSLATE_NOOP("trivens", "Дата"))},
                            this);
    // One table over the other, each the page's width: side by side, ten tight rows
    // left the lower half of the page empty.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (auto [title, table] :
         {std::pair{platform::Translated(QT_TRANSLATE_NOOP("trivens", "Лучшие победы")), bestTable},
          std::pair{platform::Translated(QT_TRANSLATE_NOOP("trivens", "Последние игры")),
                    recentTable}}) {
        layout->addWidget(Title(title, this));
        // The title label is not tied to the table, so the table carries the same text as its own
        // name.
        table->setAccessibleName(title);
        layout->addWidget(table);
    }
    // The tables have fixed heights; the stretch takes up spare height below them.
    layout->addStretch(1);
}

// Places count from 0 while the printed numbers count from 1: a `bestPlace` of 2 marks the row
// that begins "3.". A place beyond the table's rows marks nothing.
void RecordsView::showTable(const RecordTable& table, int bestPlace, int recentPlace) {
    // The rows of the games there are, no empty ones; the table keeps its height.
    bestTable->clearContents();
    // Drops the cells of the last showing, marks included, and keeps the headers.
    recentTable->clearContents();
    bestTable->setRowCount(int(table.best.size()));
    recentTable->setRowCount(int(table.recent.size()));
    for (int row = 0; row < table.best.size(); ++row) {
        const GameRecord& r = table.best[row];
        // The name is put in last, so a "%1" typed in a name is not taken for a placeholder.
        Fill(bestTable, row,
             {QStringLiteral("%1. %2").arg(row + 1).arg(r.name), QString::number(r.turns),
              QString::number(r.cells), DateText(r.date)},
             row == bestPlace);
    }
    for (int row = 0; row < table.recent.size(); ++row) {
        const GameRecord& r = table.recent[row];
        Fill(recentTable, row,
             {r.name,
              r.victory ? platform::Translated(QT_TRANSLATE_NOOP("trivens", "победа"))
                        : platform::Translated(QT_TRANSLATE_NOOP("trivens", "поражение")),
              QString::number(r.turns), DateText(r.date)},
             row == recentPlace);
    }
    // A reader taking a table hears a row at once: the new entry's, or the first.
    bestTable->setCurrentCell(bestPlace >= 0 && bestPlace < table.best.size() ? bestPlace : 0, 0);
    // With -1 or a place out of range the first row is taken. In an empty table row 0 does not
    // exist, and CellFocus then finds no valid cell.
    recentTable->setCurrentCell(
        recentPlace >= 0 && recentPlace < table.recent.size() ? recentPlace : 0, 0);
}

RecordsWindow::RecordsWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Рекорды")));
    records = new RecordsView(this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(platform::Translated(QT_TRANSLATE_NOOP("trivens", "Закрыть")),
                           QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(records, 1);
    layout->addWidget(buttons);
    // The size hint counts the tables and the button, so it is asked for after the layout is
    // filled.
    resize(760, sizeHint().height());
}

// Returns once the window is closed. The same window can be shown again, as showTable replaces all
// the rows.
void RecordsWindow::showRecords(const QString& path) {
    records->showTable(ReadRecords(path));
    exec();
}

} // namespace trivens
