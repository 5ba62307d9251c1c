// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_play.h"

#include "platform/language.h"
#include "rules/game.h"
#include "rules/player_actions.h"
#include "screen/board_cursor.h"
#include "screen/form_panels.h"
#include "screen/game_window.h"
#include "screen/pixel_box.h"
#include "screen/spoken_texts.h"
#include "ui_game_window.h"

namespace trivens {

namespace {

// Turns pointer positions and key presses on the board into cells, and from there into the
// selection, the hints and the capture rule. The mouse and the keys share one cursor: hovering
// moves its frame, while a click or an arrow selects a cell for the keys too. After the frame
// moves, the status panel is filled again from the cell under it, and a key that acts goes through
// the same click path as the mouse. In mutation mode the arrows and the acting keys serve the
// priced captions instead.
const char* const HINT_FREE =
    QT_TRANSLATE_NOOP("trivens", "Эта клетка еще не моя... надо ее заразить! :-)");
const char* const HINT_OWN = QT_TRANSLATE_NOOP("trivens", "Это всё мои-и-и клетки, клё-ё-ёво!!!");
const char* const HINT_ENEMY =
    QT_TRANSLATE_NOOP("trivens", "Внимание!!! ВРАГ! ВРАГ! УНИЧТОЖИТЬ ВРАГА!!!");
const char* const HINT_HIDDEN =
    QT_TRANSLATE_NOOP("trivens", "Мои сенсоры не позволяют сканировать этот сектор!");

} // namespace

BoardPlay::BoardPlay(GameWindow& window) : window(window) {
    PixelBox* box = window.form().boardFrame->form.boardView;
    // The window is the context object, so the connection ends with it; the lambda holds `this`,
    // which must stay at its address until then.
    QObject::connect(box, &PixelBox::mouseMoved, &window,
                     [this](QPoint p) { hoverBoard(p.x(), p.y()); });
    QObject::connect(box, &PixelBox::mousePressed, &window,
                     [this](QPoint p) { clickBoard(p.x(), p.y()); });
}

void BoardPlay::hoverBoard(int X, int Y) {
    if (window.panel().mutationMode())
        return;
    // While a button is held the pointer may leave the box: it stays on the edge cell.
    window.Pictures().Cursor.Hover(CellAtPixel(X, Y));
    describeSelection();
}

void BoardPlay::describeSelection() {
    StatsPanel& panel = window.panel();
    panel.PaintAffordable();
    const Game& game = window.game();
    const CellPos at = window.Pictures().Cursor.cell;
    const Cell& c = game.board[at.x][at.y];
    // Opponents are the owners from 0 up to OPPONENT_COUNT - 1, so the same number can be passed
    // on to ShowStats.
    const bool enemy = c.owner >= 0 && c.owner < OPPONENT_COUNT;
    if (c.owner == FREE && c.visible)
        panel.ShowHint(platform::Translated(HINT_FREE));
    if (c.owner == PLAYER)
        panel.ShowHint(platform::Translated(HINT_OWN));
    if (enemy && c.visible)
        panel.ShowHint(platform::Translated(HINT_ENEMY));
    // Tested last because the checks overlap: for an unseen cell of the player both this hint and
    // the own-cell hint are sent, and this one comes after.
    if (!c.visible)
        panel.ShowHint(platform::Translated(HINT_HIDDEN));
    // An unseen opponent's cell brings up the player's own values, so the panel does not give away
    // who holds it.
    panel.ShowStats(enemy && c.visible ? c.owner : PLAYER);
}

void BoardPlay::clickBoard(int X, int Y) {
    const CellPos cell = CellAtPixel(X, Y);
    // A click puts the keys where the mouse is; mutation mode keeps the selection.
    if (!window.panel().mutationMode()) {
        window.Pictures().Cursor.Select(cell);
        window.reader().frameMoved();
    }
    window.runRule([this, cell] { CaptureCell(window.game(), cell); });
}

bool BoardPlay::handleBoardKey(int key, Qt::KeyboardModifiers shift) {
    // With Ctrl or Alt a key belongs to the menus.
    if (shift & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    struct Step {
        int key;
        int dx, dy;
    };
    // Rows count downwards, so Up is dy = -1: from (4, 4) it asks for (4, 3).
    static constexpr Step STEPS[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    StatsPanel& panel = window.panel();
    if (panel.mutationMode()) {
        // The board ignores the keys as it ignores the mouse; the captions take them.
        MutationFocus& focus = panel.mutationFocus();
        for (const Step& step : STEPS)
            if (key == step.key) {
                // Only Up and Down move between captions. Left and Right have dy = 0 and are
                // swallowed without effect, so they do not reach the caller as unhandled keys.
                if (step.dy != 0) {
                    focus.step(step.dy);
                    panel.hoverCaption(focus.label());
                    window.reader().say(MutationCaptionText(window.game(), focus.current()));
                }
                return true;
            }
        if (acts) {
            const Game& game = window.game();
            const int index = focus.current();
            // The level and the amino acids are copied before the click, since a purchase changes
            // the game; PurchaseResult needs the old values beside the game as it is afterwards.
            const std::int32_t level = game.organisms[PLAYER].*MUTATIONS[index].field;
            const std::int32_t aminoAcids = game.organisms[PLAYER].aminoAcids;
            panel.clickCaption(focus.label());
            window.reader().say(PurchaseResult(game, index, level, aminoAcids));
        }
        return acts || key == Qt::Key_Home;
    }
    // Steps start from the keys' cell, not from the frame, which the mouse may have carried
    // elsewhere by hovering.
    const CellPos selected = window.Pictures().Cursor.keyCell;
    for (const Step& step : STEPS)
        if (key == step.key) {
            moveCursorTo(Stepped(selected, step.dx, step.dy));
            return true;
        }
    if (key == Qt::Key_Home) {
        // With no own cell to go to, the selection stays put, yet Home still counts as handled.
        if (const std::optional<CellPos> home = NearestOwnCell(window.game(), selected))
            moveCursorTo(*home);
        return true;
    }
    if (acts) {
        // Exactly a click on the keys' cell, the frame back on it, and what it did is said.
        if (window.Pictures().Cursor.cell != selected)
            moveCursorTo(selected);
        // The cell goes out as pixels and clickBoard turns them back, so CellPixel must give a
        // point that CellAtPixel maps to the same cell.
        window.reader().press([&] { clickBoard(CellPixel(selected.x), CellPixel(selected.y)); });
        return true;
    }
    return false;
}

void BoardPlay::moveCursorTo(CellPos cell) {
    // Select comes first because describeSelection reads the cursor's cell.
    window.Pictures().Cursor.Select(cell);
    describeSelection();
    window.reader().frameMoved();
}

} // namespace trivens
