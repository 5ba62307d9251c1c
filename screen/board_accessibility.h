// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the game window: the board as a table whose cells take
// the focus one by one as the frame moves, and a notice that speaks what changes
// elsewhere (the hint line, the turn, mutation mode) while the focus stays on the board.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "rules/random.h" // CellPos

class QWidget;

namespace trivens {

struct Game;
struct BoardCursor;

// The roles and names that Qt's widgets would get wrong for the game's windows, the
// board, the notice and the menu items that show their key. Call it once before the
// first window is made.
void InstallAccessibleRoles();

class BoardReader : public QObject {
    Q_OBJECT
public:
    // Reads the cells of `game` on `board` (the widget that shows it), the cell of
    // `cursor` as the focused one; the notice lives in `window`. All are borrowed.
    BoardReader(const Game& game, const BoardCursor& cursor, QWidget* board, QWidget* window);

    // The frame moved: its cell becomes the focused item while the board has the focus.
    void frameMoved();
    // Runs `press` on the frame's cell, then says what it did: the capture, the lost
    // battle or why nothing happened.
    void press(const std::function<void()>& press);
    // The cells may have changed (a turn, a load): the focused one tells it.
    void cellsChanged();
    // Spoken without moving the focus, as soon as the window's events go on; what is said
    // in one go (a turn's news, then its number) is read out as one notice, in order. While
    // a message box stands over the window, it waits until the box has closed and the focus
    // is back on the board. An empty text says nothing.
    void say(const QString& text);

    const Game& game() const { return game_; }
    CellPos cell() const;
    bool boardFocused() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusCell();
    // Reads out what was gathered, unless a box over the window would cut it short.
    void speakGathered();
    // The box over the window has closed: what waited is read once the window is active
    // again and its cell has been read.
    void boxClosed();

    const Game& game_;
    const BoardCursor& cursor;
    QWidget* board;
    QWidget* notice;
    // Said since the notice last spoke. A screen reader reads a notice's name when it gets
    // to it, by which time a later one would have taken its place.
    QStringList gathered;
    // A message box stands over the window; what is said meanwhile waits.
    bool boxOpen = false;
    // The box has closed and what waited is read after the cell.
    bool afterBox = false;
    // The cell that has the focus and what it said when it took it.
    int focusedIndex = -1;
    QString focusedText;
};

} // namespace trivens
