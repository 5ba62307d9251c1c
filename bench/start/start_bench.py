#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game's start and idle, measured from outside against a bare Qt program.

Builds the game and the bench programs in Release, starts two X servers (Xvfb
1280 x 1024 with openbox) and times, pair by pair:

  - start to the window mapped: the game's menu against a bare Qt window;
  - start to the board drawn: `trivens FILE` against the bare window's map;
  - click on "Игра" to the board drawn (for the record, with no yardstick);
  - idle processor time: the menu window, a new game and a board seen whole, each
    against the bare program's empty 40 ms timer, the two run at the same time on
    the two displays (they swap displays at each pair).

Each ratio is taken within its pair, so the machine's drift moves both sides; the
table gives the median of the pairs with the smallest and largest. It needs Xvfb,
openbox and xdotool. CI builds the bench programs but never runs this.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The heart's dark outline: no other part of the game window has this colour, and the
# heart is drawn in the same paint as the board.
HEART_OUTLINE = "69000e"
SCREEN = "1280x1024x24"


def parse_arguments():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(ROOT, "build", "bench"),
                   help="the Release build folder (default build/bench)")
    p.add_argument("--game", help="the game program to measure (default: the one built)")
    p.add_argument("--displays", default="97,98",
                   help="two free X display numbers (default 97,98)")
    p.add_argument("--pairs", type=int, default=15, help="pairs for each start figure")
    p.add_argument("--idle-pairs", type=int, default=5, help="pairs for each idle figure")
    p.add_argument("--idle", type=float, default=20, help="seconds of each idle reading")
    p.add_argument("--settle", type=float, default=3,
                   help="seconds to wait before an idle reading")
    p.add_argument("--skip-idle", action="store_true", help="only the start figures")
    p.add_argument("--skip-start", action="store_true", help="only the idle figures")
    p.add_argument("--idle-kinds", default="menu,new game,whole board",
                   help="which idle figures, comma-separated (default: all three)")
    return p.parse_args()


def build(folder):
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-DCMAKE_BUILD_TYPE=Release",
                    "-DTRIVENS_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "-j8", "--target", "trivens", "bare_window",
                    "start_watch", "full_board_game"], check=True, stdout=subprocess.DEVNULL)


class Displays:
    """Two X servers with a window manager each, for as long as the run lasts."""

    def __init__(self, numbers, environment):
        self.processes = []
        self.names = []
        for n in numbers:
            name = ":" + n
            if os.path.exists("/tmp/.X11-unix/X" + n):
                sys.exit(f"display {name} is in use; name free ones with --displays")
            self.processes.append(subprocess.Popen(
                ["Xvfb", name, "-screen", "0", SCREEN, "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.names.append(name)
        for name in self.names:
            self.wait_for(name, environment)
            env = dict(environment, DISPLAY=name)
            self.processes.append(subprocess.Popen(["openbox"], env=env,
                                                   stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            # The pointer stays off the windows, which then show no hover.
            time.sleep(0.5)
            subprocess.run(["xdotool", "mousemove", "0", "0"], env=env, check=True)

    @staticmethod
    def wait_for(name, environment):
        for _ in range(100):
            if subprocess.run(["xdotool", "getdisplaygeometry"],
                              env=dict(environment, DISPLAY=name),
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.05)
        sys.exit(f"Xvfb did not start on {name}")

    def close(self):
        for p in reversed(self.processes):
            p.terminate()
        for p in self.processes:
            p.wait()


class Runner:
    def __init__(self, args, folder, environment, work):
        self.args = args
        self.watch = os.path.join(folder, "bench", "start", "start_watch")
        self.bare = os.path.join(folder, "bench", "start", "bare_window")
        self.game = os.path.abspath(args.game or os.path.join(folder, "shell", "trivens"))
        self.environment = environment
        self.work = work
        self.log = open(os.path.join(work, "programs.log"), "w")

    def watch_start(self, display, program, drawn=False, after_map=None, idle=False):
        command = [self.watch, "--timeout", "30"]
        if drawn:
            command += ["--drawn", HEART_OUTLINE]
        if after_map:
            command += ["--after-map", after_map]
        if idle:
            command += ["--settle", str(self.args.settle), "--idle", str(self.args.idle)]
        return subprocess.Popen(command + ["--"] + program, cwd=self.work,
                                env=dict(self.environment, DISPLAY=display),
                                stdout=subprocess.PIPE, stderr=self.log, text=True)

    @staticmethod
    def figures(process):
        out, _ = process.communicate()
        if process.returncode != 0:
            sys.exit("a watched program did not come up; see programs.log")
        return {name: float(value) for name, value in (line.split() for line in out.splitlines())}

    def once(self, display, program, **kwargs):
        return self.figures(self.watch_start(display, program, **kwargs))


# A new game: "Игра" has the focus when the menu window opens, and space presses it.
PRESS_NEW_GAME = "sleep 0.5; xdotool key space"


def start_figures(runner, display, board_file, pairs):
    rows = {"map": [], "file": [], "click": []}
    for i in range(pairs):
        game_first = i % 2 == 0
        sides = []
        for side in ("game", "bare") if game_first else ("bare", "game"):
            if side == "game":
                menu = runner.once(display, [runner.game])
                loaded = runner.once(display, [runner.game, board_file], drawn=True)
                clicked = runner.once(display, [runner.game], drawn=True,
                                      after_map=PRESS_NEW_GAME)
                sides.append(("game", (menu["mapped"], loaded["drawn"],
                                       clicked["drawn"] - clicked["after"])))
            else:
                sides.append(("bare", runner.once(display, [runner.bare])["mapped"]))
        game = dict(sides)["game"]
        bare = dict(sides)["bare"]
        rows["map"].append((game[0], bare))
        rows["file"].append((game[1], bare))
        rows["click"].append((game[2], None))
    return rows


def idle_figures(runner, displays, board_file, pairs, wanted):
    kinds = {
        "menu": dict(program=[runner.game]),
        "new game": dict(program=[runner.game], drawn=True, after_map=PRESS_NEW_GAME),
        "whole board": dict(program=[runner.game, board_file], drawn=True),
    }
    kinds = {kind: how for kind, how in kinds.items() if kind in wanted}
    rows = {kind: [] for kind in kinds}
    for i in range(pairs):
        for kind, how in kinds.items():
            game_display, bare_display = displays if i % 2 == 0 else displays[::-1]
            how = dict(how)
            program = how.pop("program")
            game = runner.watch_start(game_display, program, idle=True, **how)
            bare = runner.watch_start(bare_display, [runner.bare], idle=True)
            rows[kind].append((runner.figures(game)["idle"], runner.figures(bare)["idle"]))
    return rows


def spread(values, digits):
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}–{max(values):.{digits}f})")


def print_table(rows, unit, digits, goals):
    print(f"| What | Game, {unit} | Baseline, {unit} | Ratio | Goal |")
    print("|---|---|---|---|---|")
    for what, pairs in rows:
        game = [g for g, _ in pairs]
        bare = [b for _, b in pairs if b is not None]
        if bare:
            ratios = [g / b for g, b in pairs]
            ratio = spread(ratios, 2)
            goal = goals.get(what)
            verdict = ("" if goal is None else
                       f"≤ {goal} ({'met' if statistics.median(ratios) <= goal else 'not met'})")
            print(f"| {what} | {spread(game, digits)} | {spread(bare, digits)} | {ratio} | "
                  f"{verdict} |")
        else:
            print(f"| {what} | {spread(game, digits)} | — | — | |")
    print()


def main():
    args = parse_arguments()
    args.build = os.path.abspath(args.build)
    for tool in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (Debian: xvfb, openbox, xdotool)")
    build(args.build)
    work = tempfile.mkdtemp(prefix="trivens-start-bench-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    # A home of its own: no saved scale, no kept game, no settings of the player's.
    environment = {k: v for k, v in os.environ.items()
                   if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "SESSION_MANAGER")}
    environment.update(HOME=work, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=work + "/config",
                       XDG_DATA_HOME=work + "/data", XDG_CACHE_HOME=work + "/cache")
    board_file = os.path.join(work, "whole-board.trv")
    subprocess.run([os.path.join(args.build, "bench", "start", "full_board_game"), board_file],
                   check=True)
    displays = Displays(args.displays.split(","), environment)
    try:
        runner = Runner(args, args.build, environment, work)
        print(f"{runner.game}, Xvfb {SCREEN} with openbox; median (min–max) over the pairs\n")
        if not args.skip_start:
            start = start_figures(runner, displays.names[0], board_file, args.pairs)
            print_table([("start to the menu window mapped", start["map"]),
                         ("`trivens FILE` to the board drawn (against the bare map)",
                          start["file"]),
                         ("click on \"Игра\" to the board drawn", start["click"])],
                        "ms", 1, {"start to the menu window mapped": 2,
                                  "`trivens FILE` to the board drawn (against the bare map)": 2.5})
        if not args.skip_idle:
            wanted = args.idle_kinds.split(",")
            idle = idle_figures(runner, displays.names, board_file, args.idle_pairs, wanted)
            names = {"menu": "idle, menu window", "new game": "idle, new game",
                     "whole board": "idle, whole board visible"}
            print_table([(names[kind], rows) for kind, rows in idle.items()],
                        "% of a core", 3, {"idle, menu window": 8, "idle, new game": 4,
                                           "idle, whole board visible": 6})
    finally:
        displays.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
