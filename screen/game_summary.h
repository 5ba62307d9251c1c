// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Итоги игры", the window between the end of a game and the menu: the result, the
// chart and table of how the game went, and the records with this game marked.
#pragma once

#include <QDialog>

#include "platform/file_dialog.h"
#include "savegame/records.h"
#include "screen/summary_chart.h"

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace trivens {

class RecordsView;

// The chart and the table, painted to the widget's size. A screen reader finds the chart
// described in words, and over the painted table a table of the same figures, unseen but
// for the frame of the cell it reads, that the arrows walk.
class SummaryCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SummaryCanvas(QWidget* parent = nullptr);
    void setFacts(const SummaryFacts& facts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QTableWidget* figures() const { return figureTable; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeFigures();

    SummaryFacts facts;
    QTableWidget* figureTable;
};

class GameSummary : public QDialog {
    Q_OBJECT
public:
    explicit GameSummary(QWidget* parent = nullptr);

    // Shows the game as it ended and the records with it added.
    void showGame(const SummaryFacts& facts, const AddedRecord& records);

    // "Сохранить картинку": the chart and the table as a PNG file. False, with a message,
    // when the file cannot be written.
    bool savePicture(const QString& path);

    RecordsView* records() const { return recordsView; }
    SummaryCanvas* chart() const { return canvas; }
    const SummaryFacts& shownFacts() const { return facts; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void savePictureClicked();

    SummaryFacts facts;
    SummaryCanvas* canvas;
    RecordsView* recordsView;
    QTabWidget* tabs;
    QPushButton* saveButton;
    QPushButton* closeButton;
    platform::FileDialog pictureDialog;
};

} // namespace trivens
