# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A short keyboard game, heard through AT-SPI as a screen reader hears it.

Starts from a saved game, buys aggression in mutation mode, passes the mouse over the
board, walks to a free neighbour,
captures it, is refused a second capture and ends the turn. At each step it waits for what a screen reader would
say: the cell that takes the focus (its name and description) or a notice that shows
itself while the focus stays on the board. Prints what it heard; fails on the first
step whose words never come.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_SECONDS = 10
heard = []  # (kind, role, name, description), in their order


def said(kind, obj):
    try:
        heard.append((kind, obj.getRoleName(), obj.name or "", obj.description or ""))
    except Exception:  # an object gone before it was read
        pass


def on_event(event):
    if not event.detail1:
        return
    if event.type.startswith("object:state-changed:focused"):
        said("focus", event.source)
    elif event.type.startswith("object:state-changed:showing"):
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            said("notice", event.source)


def wait_for(kind, pattern, since):
    """The first thing heard after `since` of `kind` whose name matches `pattern`."""
    deadline = time.monotonic() + STEP_SECONDS
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        for entry in heard[since:]:
            if entry[0] == kind and re.search(pattern, entry[2]):
                return entry
        time.sleep(0.02)
    sys.exit("never heard a %s matching %r; heard:\n  %s"
             % (kind, pattern, "\n  ".join(map(str, heard[since:]))))


def listen(seconds):
    """Takes in what is said for a while."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def press(*keys):
    mark = len(heard)
    for key in keys:
        subprocess.run(["xdotool", "key", "--delay", "60", key], check=True)
    return mark


def focus_window(title):
    """Gives the keys to the window, as a window manager would; this server runs none."""
    subprocess.run(["xdotool", "search", "--sync", "--name", title, "windowfocus", "--sync"],
                   check=True, timeout=STEP_SECONDS)


def expect(condition, what):
    if not condition:
        sys.exit("wrong: " + what)


def find_game():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app and app.name.startswith("trivens"):
                return app
        time.sleep(0.1)
    sys.exit("the game never showed up on the accessibility bus")


def window_roles(app):
    return {w.name: w.getRoleName() for w in app if w}


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:state-changed:showing")
    app = find_game()
    # The saved game opens in the game window, the board's cell with the focus.
    focus_window("^Игра - ТРИВЕНЫ")
    start = wait_for("focus", r"^клетка \d+, \d+: своя$", 0)
    print("heard:", start)
    roles = window_roles(app)
    expect(all(role == "frame" for role in roles.values()), "window roles %s" % roles)
    # Names as they are read: a menu item's key is not part of its name, the spaced-out
    # title is a word, and no two pictures share a name.
    names = [(o.getRoleName(), o.name) for o in iter_tree(app)]
    expect(("menu item", "Справка") in names and not any("\t" in n for _, n in names),
           "menu item names %s" % [n for r, n in names if r == "menu item"])
    expect(("label", "Тривены") in names, "the title read as a word")
    expect(sum(n.startswith("Сердце") for _, n in names) == len({n for _, n in names if n.startswith("Сердце")}),
           "the hearts' names %s" % [n for _, n in names if n.startswith("Сердце")])

    mark = press("m")
    caption = wait_for("notice", r"^Режим мутации: .*уровень \d+", mark)
    print("heard:", caption)
    expect(re.search(r"Уровень агрессии, уровень 1, цена 5 аминокислот, есть 20: хватает$",
                     caption[2]), "the frame starts on the first caption the player can pay for")
    mark = press("Down")
    following = wait_for("notice", r"уровень \d+", mark)
    print("heard:", following)
    expect(following[2].startswith("Уровень сенсоров") and following[2].endswith("не хватает"),
           "Down frames the next caption")
    mark = press("Up", "Return")
    print("heard:", wait_for("notice", r"^Куплено: Уровень агрессии, уровень 2", mark))

    # The free neighbours, found by reading the board's cells, row by row.
    x, y = map(int, re.findall(r"\d+", start[2])[:2])
    board = next(o for o in iter_tree(app) if o.getRole() == pyatspi.ROLE_TABLE and o.name == "Поле")
    expect(board.childCount == 36 * 36, "the board's cells are its children")
    steps = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
    back = {"Left": "Right", "Right": "Left", "Up": "Down", "Down": "Up"}
    around = {k: board.getChildAtIndex((y + d[1] - 1) * 36 + x + d[0] - 1).name
              for k, d in steps.items() if 1 <= x + d[0] <= 36 and 1 <= y + d[1] <= 36}
    free = [k for k, name in around.items() if name.endswith("свободная")]
    expect(len(free) >= 2, "two free neighbours among %s" % around)

    # The mouse passing over the board moves the frame, not the focus: the keys go on from
    # the cell where they left it.
    extents = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    mark = len(heard)
    for i in range(1, 6):
        subprocess.run(["xdotool", "mousemove", str(extents.x + 70 * i), str(extents.y + 60 * i)],
                       check=True)
        listen(0.1)
    listen(0.5)
    moved = [entry for entry in heard[mark:] if entry[0] == "focus"]
    expect(not moved, "the mouse moved the focus: %s" % moved)

    key = free[0]
    target = (x + steps[key][0], y + steps[key][1])
    mark = press(key)
    cell = wait_for("focus", r"^клетка %d, %d: свободная$" % target, mark)
    print("heard:", cell)
    expect(cell[3] == "Enter заражает клетку", "what a press would do: %r" % cell[3])
    mark = press("Return")
    print("heard:", wait_for("notice", r"^Заражена: клетка %d, %d: своя$" % target, mark))
    # The cell tells what it has become at once, without a move of the frame.
    print("heard:", wait_for("focus", r"^клетка %d, %d: своя$" % target, mark))

    # A second capture in the same turn is refused, and says why.
    key = free[1]
    target = (x + steps[key][0], y + steps[key][1])
    mark = press(back[free[0]], key)
    cell = wait_for("focus", r"^клетка %d, %d: свободная$" % target, mark)
    print("heard:", cell)
    mark = press("Return")
    print("heard:", wait_for("notice", r"^За ход можно захватить только одну клетку!$", mark))

    mark = press("h")
    print("heard:", wait_for("notice", r"^Ход 3$", mark))
    return 0


def iter_tree(obj):
    yield obj
    for child in obj:
        if child is not None and child.getRole() != pyatspi.ROLE_TABLE_CELL:
            yield from iter_tree(child)


if __name__ == "__main__":
    sys.exit(main())
