// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records on screen: the ten best victories beside the ten most recent games, with
// the game just ended marked; and "Рекорды", the window that shows them from the menu.
#pragma once

#include <QDialog>
#include <QWidget>

#include "savegame/records.h"

class QTableWidget;

namespace trivens {

class RecordsView : public QWidget {
    Q_OBJECT
public:
    explicit RecordsView(QWidget* parent = nullptr);

    // `bestPlace` and `recentPlace` mark the new entry; -1 marks nothing.
    void showTable(const RecordTable& table, int bestPlace = -1, int recentPlace = -1);

    QTableWidget* best() const { return bestTable; }
    QTableWidget* recent() const { return recentTable; }

private:
    QTableWidget* bestTable;
    QTableWidget* recentTable;
};

class RecordsWindow : public QDialog {
    Q_OBJECT
public:
    explicit RecordsWindow(QWidget* parent = nullptr);

    // Reads the records file afresh and shows the window modally.
    void showRecords(const QString& path);

    RecordsView* view() const { return records; }

private:
    RecordsView* records;
};

// A table that takes the focus gives it to its current cell at once, for a screen reader
// to read that cell's row, as it does after each arrow.
void FocusCellWithTable(QTableWidget* table);

// The row of the table that the window marks as the new entry.
bool IsMarked(const QTableWidget* table, int row);

} // namespace trivens
