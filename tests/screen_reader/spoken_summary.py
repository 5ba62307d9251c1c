# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The end of a game, heard through AT-SPI as a screen reader hears it.

Starts from a saved game that one press wins. First the menu "Игра": its check items
say whether they are checked, before and after Enter, and its submenus say that they
open. Then the press, the victory's box, and "Итоги игры": the window tells the result,
the chart tells in words what it shows, Tab goes through the chart, the table of figures
and the records before the buttons, and each table's cells come with their column's
title. Prints what it heard; fails on the first step whose words never come.
"""

import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from spoken_game import expect, find_game, focus_window

STEP_SECONDS = 10
heard = []  # (kind, role, name, description, states, object) of each focus, in their order


def on_event(event):
    if not event.detail1:
        return
    try:
        obj = event.source
        states = {pyatspi.stateToString(s) for s in obj.getState().getStates()}
        heard.append(("focus", obj.getRoleName(), obj.name or "", obj.description or "",
                      states, obj))
    except Exception:  # an object gone before it was read
        pass


def wait_for(role, pattern, since):
    """The first focus after `since` on an object whose role and name match `role`, `pattern`."""
    found = []
    loop = GLib.MainLoop()

    def look():
        found.extend(e for e in heard[since:]
                     if re.fullmatch(role, e[1]) and re.search(pattern, e[2]))
        if found:
            loop.quit()
        return not found

    GLib.timeout_add(20, look)
    GLib.timeout_add_seconds(STEP_SECONDS, loop.quit)
    loop.run()
    if not found:
        sys.exit("never heard a %s matching %r; heard:\n  %s"
                 % (role, pattern, "\n  ".join(str(h[1:5]) for h in heard[since:])))
    return found[0]


def press(*keys):
    mark = len(heard)
    for key in keys:
        subprocess.run(["xdotool", "key", "--delay", "80", key], check=True)
        # A key that closes a window stays held in the X server otherwise.
        if key in ("Return", "Escape"):
            subprocess.run(["xdotool", "keyup", key], check=True)
    return mark


def item_in_menu(name):
    """Opens the menu "Игра", then Down until the item called `name` has the focus."""
    wait_for("menu item", "^Игра$", press("alt+b"))
    for _ in range(16):
        entry = wait_for(r"menu item|check box|radio button", ".", press("Down"))
        if entry[2] == name:
            return entry
    sys.exit("the menu has no item %r" % name)


def row_of(cell):
    """The cells of the focused cell's row, each with its column's title, as a reader gets them."""
    table = cell.parent.queryTable()
    row = table.getRowAtIndex(cell.getIndexInParent())
    return [(table.getColumnHeader(c).name if table.getColumnHeader(c) else None,
             table.getAccessibleAt(row, c).name) for c in range(table.nColumns)]


def check_menus():
    # A check item says its state either way, and Enter turns it.
    sound = item_in_menu("Звук")
    print("heard:", sound[:5])
    expect(sound[1] == "check box", "the item with a check mark is a check box: %s" % sound[1])
    # A reader drops an item that its menu does not count among its children.
    expect(sound[5].getIndexInParent() >= 0 and
           sound[5].parent.getChildAtIndex(sound[5].getIndexInParent()).name == "Звук",
           "the menu holds its check item")
    was = "checked" in sound[4]
    press("Return")
    again = item_in_menu("Звук")
    print("heard:", again[:5])
    expect(("checked" in again[4]) != was, "Enter turns the check mark: %s then %s"
           % (sorted(sound[4]), sorted(again[4])))
    # A submenu says that it opens; one choice of several is a radio button with its state.
    mark = press("Up", "Up")
    scale = wait_for("menu item", "^Масштаб$", mark)
    print("heard:", scale[:5])
    expect({"expandable", "collapsed"} <= scale[4], "a submenu opens: %s" % sorted(scale[4]))
    mark = press("Right")
    choice = wait_for("radio button", "^Автоматически$", mark)
    print("heard:", choice[:5])
    expect("checked" in choice[4], "the saved choice is checked: %s" % sorted(choice[4]))
    expect(choice[5].getIndexInParent() >= 0, "the submenu holds its choices")
    mark = press("Down")
    other = wait_for("radio button", "^1×$", mark)
    expect("checked" not in other[4], "the others are not: %s" % sorted(other[4]))
    # Out of the submenu, the menu and the menu bar, back to the board.
    wait_for("table cell", r"^клетка ", press("Escape", "Escape", "Escape"))


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    app = find_game()
    focus_window("^Игра - ТРИВЕНЫ")
    wait_for("table cell", r"^клетка \d+, \d+: своя$", 0)
    check_menus()

    # The press on the player's own cell wins the game; its box closes with Enter.
    mark = press("Return")
    wait_for("(push )?button", "^OK$", mark)
    mark = press("Return")

    # The window opens on the chart, and both say what the game was.
    chart = wait_for("chart", "^Клетки по ходам$", mark)
    print("heard:", chart[:4])
    summary = next(w for w in app if w and w.name == "Итоги игры")
    print("the window says:", summary.description)
    expect(re.match(r"Победа! Ходов сыграно: 21\. Своих клеток в конце: \d+, "
                    r"больше всего: \d+ \(ход \d+\)\.$", summary.description),
           "the window's description")
    expect(re.match(r"Клетки каждого тривена по ходам, с 0 по 21\. Слушатель: в конце \d+, "
                    r"больше всего \d+ \(ход \d+\)\. Зеномиус: больше всего \d+ \(ход \d+\), "
                    r"погиб на 21-м ходу\.", chart[3]), "the chart's description")

    # Tab: the table of figures, on the player's row, every cell under its title.
    mark = press("Tab")
    cell = wait_for("table cell", "^Слушатель$", mark)
    expect(cell[5].parent.name == "Итоги тривенов", "the figures' table: %r" % cell[5].parent.name)
    figures = row_of(cell[5])
    print("heard:", figures)
    expect(figures[0] == ("Тривен", "Слушатель") and len(figures) == 11,
           "the player's row %s" % figures)
    expect(figures[6] == ("Отнято у других", "Зеномиус: 0, Акиус: 0, Уренус: 0, Свиус: 0"),
           "the cells taken, by whom: %s" % (figures[6],))
    mark = press("Right")
    print("heard:", wait_for("table cell", r"^\d+ \(\d+\)$", mark)[:3])

    # Then the buttons, the pages' tabs, and the chart again.
    order = []
    for _ in range(4):
        mark = press("Tab")
        order.append(wait_for(r"(push )?button|page tab list|chart", ".", mark)[2])
    print("Tab goes to:", order)
    expect(order == ["Закрыть", "Сохранить картинку", "Ход игры", "Клетки по ходам"],
           "Tab order %s" % order)

    # The records: each row read cell by cell, with the titles, the new entry first.
    mark = press("shift+Tab", "Right", "Tab")
    best = wait_for("table cell", r"^1\. Слушатель$", mark)
    records = row_of(best[5])
    print("heard:", records)
    expect(best[5].parent.name == "Лучшие победы", "the table %r" % best[5].parent.name)
    expect([title for title, _ in records] == ["Имя", "Ходов", "Клеток", "Дата"] and
           records[1][1] == "21", "the best victory's row %s" % records)
    mark = press("Tab")
    recent = wait_for("table cell", "^Слушатель$", mark)
    print("heard:", row_of(recent[5]))
    expect(row_of(recent[5])[1] == ("Итог", "победа"), "the last game's row")
    mark = press("Tab")
    wait_for("(push )?button", "^Закрыть$", mark)
    press("Return")
    return 0


if __name__ == "__main__":
    sys.exit(main())
