// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of the journal: every message of the game with its turn, newest last,
// standing beside the game window. It follows the journal as entries come in and stays
// at the newest one unless the player has scrolled back; while hidden it lays out
// nothing, and catches up when it is shown.
#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>
#include <utility>

class QPlainTextEdit;

namespace trivens {

class Journal;
struct JournalEntry;

class JournalWindow : public QWidget {
    Q_OBJECT
public:
    // `gameWindow` is the window it stands beside, also its parent, so that it stays
    // usable while the game window runs modally. The journal must outlive it.
    JournalWindow(const Journal& journal, QWidget* gameWindow);

    // Shown beside the game window with the keys, or hidden when it has them, which
    // go back to the game window.
    void toggle();

    // One line of the journal, as the window shows it: "Ход 12: ...".
    static QString LineOf(const JournalEntry& entry);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void append(const JournalEntry& entry);
    void refill();
    void placeBesideGame();
    void giveBack();

    bool behind = true;        // the journal changed while the window was hidden
    bool followsNewest = true; // the player has not scrolled back from the newest line
    // Where the game window stood and where it went to make room for the journal.
    std::optional<std::pair<QPoint, QPoint>> steppedAside;
    const Journal& journal;
    QWidget* gameWindow;
    QPlainTextEdit* text;
};

} // namespace trivens
