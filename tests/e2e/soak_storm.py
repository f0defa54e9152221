#!/usr/bin/python3
"""A seeded storm of a player's actions on the running game, long enough to
pass its caches and its record many times: keys, clicks, menus, dialogs.

After every burst the game must still run, show no box that does not close,
answer through the accessibility interface within the time allowed (its
status item's caption is read), and keep its memory below a bound. Then the
storm waits, as a player does, while the verdict line reads "checking": the
search that ends then with "winnable with N moves" stored its position and
the N after it (nothing moved meanwhile), so the sum over the storm is a
lower bound of the positions the verdict stored.

  soak_storm.py --pid PID --wid WID --seed N --seconds S [--record FILE]...

Prints a summary line; exits 1 after printing the failures, 0 without.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import time

import pyatspi

CELL_WIDTH, CELL_HEIGHT = 44, 60
GREEN = (0, 128, 0)

# The menus' letters in each language: (menu, item).
MENU_KEYS = {
    "de": {"new": ("alt+s", "n"), "number": ("alt+s", "w"), "open": ("alt+s", "o"),
           "restart": ("alt+s", "a"), "save": ("alt+s", "s"), "language": ("alt+o", "s"),
           "pack": ("alt+o", "v"), "verdict": ("alt+o", "l")},
    "en": {"new": ("alt+g", "n"), "number": ("alt+g", "g"), "open": ("alt+g", "o"),
           "restart": ("alt+g", "r"), "save": ("alt+g", "s"), "language": ("alt+o", "l"),
           "pack": ("alt+o", "f"), "verdict": ("alt+o", "s")},
}
CHECKING = re.compile(r"^(Prüfe …|Checking …)$")
WINNABLE = re.compile(r"^(Lösbar – Lösung mit|Winnable – solution with) (\d+) (Zug|Zügen|move|moves)")
RECORD_FULL = re.compile(r"(Aufzeichnung ist voll|record is full) \(500 ")
CAPTION = re.compile(r"^ *((Spiel|Game) (\d+)/(\d+)\(\d+\)|(Spiel-Nr\.|Game No\.) \d+)$")

# The keys of play and how often each comes in a burst of keys.
PLAY_KEYS = [("t", 6), ("l", 6), ("z", 3), ("v", 2), ("BackSpace", 2), ("Up", 2), ("Down", 2),
             ("Left", 2), ("Right", 2), ("Home", 1), ("End", 1), ("Prior", 1), ("Next", 1),
             ("Return", 2), ("space", 1), ("f", 2)]


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True).stdout


def usage(pid):
    """The process's resident memory in MiB, its threads and its open files."""
    found = {"VmRSS:": 0, "Threads:": 0}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                key = line.split(maxsplit=1)[0] if line.strip() else ""
                if key in found:
                    found[key] = int(line.split()[1])
        files = len(os.listdir(f"/proc/{pid}/fd"))
    except OSError:
        files = 0
    return found["VmRSS:"] // 1024, found["Threads:"], files


def client_top(wid, work):
    """The client area's first row in the window: the left margin's first
    green row below the menu bar."""
    path = os.path.join(work, "storm-start.ppm")
    for _ in range(50):  # until the window has painted its board
        subprocess.run(["import", "-window", wid, "-depth", "8", path], check=True)
        with open(path, "rb") as picture:
            data = picture.read()
        fields = data.split(maxsplit=4)
        width, height, header = int(fields[1]), int(fields[2]), len(data) - len(fields[4])
        for y in range(height):
            at = header + (y * width + 20) * 3
            if tuple(data[at:at + 3]) == GREEN:
                return y
        time.sleep(0.2)
    raise RuntimeError("no board in the window's picture")


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    if test(node):
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), test, depth + 1)
        if found is not None:
            return found
    return None


class Game:
    """The running program as the storm sees it: its process, its window,
    and what it tells a screen reader."""

    def __init__(self, pid, wid, work):
        self.pid, self.wid = pid, wid
        self.top = client_top(wid, work)
        self.language = "de"
        self.nodes = {}

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(")")[-1].split()[0] != "Z"
        except OSError:
            return False

    def node(self, name):
        """The accessible object the storm reads, found once."""
        if name not in self.nodes:
            desktop = pyatspi.Registry.getDesktop(0)
            app = find(desktop, lambda n: n.getRole() == pyatspi.ROLE_APPLICATION
                       and n.name == "zeilade", depth=10)
            if name == "caption":
                bar = find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
                self.nodes[name] = bar.getChildAtIndex(bar.childCount - 1)
            elif name == "panel":
                self.nodes[name] = find(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and any(
                    n.getChildAtIndex(i).getRole() == pyatspi.ROLE_PUSH_BUTTON
                    for i in range(n.childCount)))
            elif name == "verdict":
                bar = find(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
                self.nodes[name] = find(bar, lambda n: n.getRole() == pyatspi.ROLE_LABEL)
            else:
                table = find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
                self.nodes[name] = table and [table.queryTable().getAccessibleAt(row, 0) for row in range(8)]
            if self.nodes[name] is None:
                del self.nodes[name]
                raise LookupError(f"the game shows no {name}")
        return self.nodes[name]

    def read(self, name):
        node = self.node(name)
        node.clear_cache()
        return node.name

    def panel_shown(self):
        """The game-number panel is open (it keeps the keys while it is)."""
        try:
            panel = self.node("panel")
            panel.clear_cache()
            return panel.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # not told in time: a slow build
            self.nodes.clear()
            return False

    def ace_column(self):
        """The names of the ace column's eight places, top to bottom."""
        names = []
        for cell in self.node("aces"):
            cell.clear_cache()
            names.append(cell.name)
        return names

    def cell_point(self, col, row):
        return CELL_WIDTH * col + 20, self.top - 1 + CELL_HEIGHT * (row - 1) + 8 + 27

    def dialogs(self):
        shown = xdotool("search", "--onlyvisible", "--class", "zeilade").split()
        return [window for window in shown if window != self.wid]

    def focus(self):
        xdotool("windowfocus", "--sync", self.wid)

    def close_dialogs(self):
        """Closes every box and menu left open, then gives the window the
        focus again (there is no window manager to do it); False when one
        stays open."""
        for _ in range(12):
            open_ones = self.dialogs()
            if not open_ones:
                self.focus()
                return True
            for window in open_ones:
                xdotool("windowfocus", "--sync", window)
                xdotool("key", "Escape")
            time.sleep(0.1)
        return False

    def menu(self, command, submenu_item=None):
        """A menu's item by its letters, each once the menu it opens shows."""
        bar, item = MENU_KEYS[self.language][command]
        self.focus()
        keys = [bar, item] + ([submenu_item] if submenu_item else [])
        for depth, key in enumerate(keys):
            xdotool("key", key)
            if depth == len(keys) - 1:
                break
            for _ in range(40):
                if len(self.dialogs()) > depth:
                    break
                time.sleep(0.05)


class Tally:
    """What the storm saw the game do."""

    def __init__(self, game):
        self.game = game
        self.stored = 0          # positions stored by the searches seen ending
        self.searches = 0        # searches seen ending with a solution
        self.record_full = 0     # times the record was seen filled
        self.full = False        # the record was full when last seen
        self.longest_record = 0  # the highest move number a caption showed

    def verdict(self):
        try:
            return self.game.read("verdict") or ""
        except Exception:  # the bus lost the object: look it up again
            self.game.nodes.clear()
            return ""

    def settle(self, text=None):
        """Waits, as a player would, while the verdict line reads
        "checking" (up to the search's budget and some), and counts what
        the search stored. Returns the line's last text."""
        text = self.verdict() if text is None else text
        since = time.monotonic()
        checking = bool(CHECKING.match(text))
        while CHECKING.match(text) and time.monotonic() - since < 6:
            time.sleep(0.03)
            text = self.verdict()
        found = WINNABLE.match(text)
        if checking and found:
            self.searches += 1
            self.stored += int(found.group(2)) + 1
        if RECORD_FULL.search(text):
            self.saw_full(True)
        return text

    def saw_full(self, full):
        """Counts the record filled anew: full, after half of it or more had
        been taken back or a new game dealt."""
        self.record_full += full and not self.full
        self.full = full

    def caption(self, caption):
        shown = CAPTION.match(caption or "")
        if shown:
            moves = int(shown.group(4) or 0)
            self.longest_record = max(self.longest_record, moves)
            if moves == 500 or moves < 250:
                self.saw_full(moves == 500)
        return shown


class Storm:
    """The player's actions, one burst at a time, drawn from the seed."""

    def __init__(self, game, tally, rng, records):
        self.game, self.tally, self.rng, self.records = game, tally, rng, records
        self.actions = [(self.keys, 6), (self.hint_walk, 12), (self.clicks, 3),
                        (self.ace_shuffle, 3), (self.new_game, 1), (self.chosen_number, 2),
                        (self.load_record, 1), (self.restart, 1), (self.language, 1),
                        (self.pack, 1), (self.verdict_off_and_on, 1), (self.save, 1)]
        self.log = []

    def pick(self, table):
        return self.rng.choices([entry for entry, _ in table], [w for _, w in table])[0]

    def burst(self, action=None):
        action = action or self.pick(self.actions)
        self.log.append(action.__name__)
        action()

    def keys(self, count=None):
        keys = [self.pick(PLAY_KEYS) for _ in range(count or self.rng.randint(10, 40))]
        self.game.focus()
        xdotool("key", "--delay", 8, *keys)

    def hint_walk(self):
        """Hints one by one, each answered by the verdict before the next:
        each leaves the known solution now and then, and a search stores
        the new one."""
        self.game.focus()
        for _ in range(self.rng.randint(10, 30)):
            xdotool("key", self.rng.choice(["t", "t", "t", "l", "z"]))
            self.tally.settle()
            if self.game.dialogs():
                break

    def click_args(self, cells):
        args = []
        for col, row, button in cells:
            x, y = self.game.cell_point(col, row)
            args += ["mousemove", "--window", self.game.wid, x, y, "click", "--delay", 1, button]
        return args

    def clicks(self):
        cells = [(self.rng.randint(1, 14), self.rng.randint(1, 8),
                  3 if self.rng.random() < 0.15 else 1) for _ in range(self.rng.randint(4, 16))]
        self.game.focus()
        xdotool(*self.click_args(cells))

    def ace_shuffle(self, moves=None):
        """Aces moved between places of the ace column with the keyboard's
        cursor: moves without end, so the record fills. Hints lay the first
        aces there. Choose runs a click's step on the cursor's cell, so the
        ace is chosen twice: right after an ace was laid into the column, the
        first only clears that mark; a card flying does not change that."""
        try:
            names = self.game.ace_column()
        except Exception:  # not told in time: a slow build
            self.game.nodes.clear()
            names = []
        aces = [row for row, name in enumerate(names, 1) if not re.search(r"(leer|empty)$", name)]
        empty = [row for row in range(1, 9) if row not in aces]
        self.game.focus()
        if not aces or not empty:
            xdotool("key", "--delay", 8, "t", "t")
            return
        # The first arrow shows the cursor at the top of the ace column.
        keys, at = ["Up", "Home", "Prior"], 1
        for _ in range(moves or self.rng.randint(8, 30)):
            ace, gap = self.rng.choice(aces), self.rng.choice(empty)
            for row, chooses in ((ace, 2), (gap, 1)):
                keys += ["Down" if row > at else "Up"] * abs(row - at) + ["Return"] * chooses
                at = row
            aces[aces.index(ace)] = gap
            empty[empty.index(gap)] = ace
        xdotool("key", "--delay", 3, *keys)

    def fill_record(self):
        """A game dealt anew and played on until its record is full: 500
        moves, and then moves refused."""
        self.chosen_number(str(self.rng.randint(1, 9999)))
        self.game.close_dialogs()
        xdotool("key", "t")
        last, still = -1, 0
        for _ in range(100):
            try:
                caption = self.game.read("caption")
            except Exception:  # not told in time: a slow build
                self.game.nodes.clear()
                caption = ""
            shown = self.tally.caption(caption)
            moves = int(shown.group(4) or 0) if shown else 0
            if moves == 500:
                break
            # Stuck (the game was won, say): the main loop comes back later.
            still = still + 1 if moves <= last else 0
            if still == 3:
                break
            last = max(last, moves)
            self.ace_shuffle(15)
            self.game.close_dialogs()
        self.keys(10)
        self.tally.settle()

    def new_game(self):
        self.game.menu("new")

    def restart(self):
        self.game.menu("restart")

    def save(self):
        self.game.menu("save")

    def chosen_number(self, number=None):
        # Now and then no number at all, or one out of range.
        number = number or self.rng.choice([str(self.rng.randint(1, 9999))] * 8 +
                                           ["0", "10000", "x1"])
        self.game.menu("number")
        time.sleep(0.2)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 20, number)
        xdotool("key", "Return")

    def load_record(self):
        if not self.records:
            return
        self.game.menu("open")
        dialogs = []
        for _ in range(40):
            time.sleep(0.15)
            dialogs = self.game.dialogs()
            if dialogs:
                break
        if not dialogs:
            return
        time.sleep(0.3)
        xdotool("windowfocus", "--sync", dialogs[0])
        xdotool("type", "--delay", 15, self.rng.choice(self.records))
        xdotool("key", "Return")
        for _ in range(40):
            time.sleep(0.1)
            if dialogs[0] not in self.game.dialogs():
                break

    def language(self):
        self.game.menu("language", "e" if self.game.language == "de" else "d")

    def pack(self):
        self.game.menu("pack")

    def verdict_off_and_on(self):
        self.game.menu("verdict")
        self.keys(self.rng.randint(1, 10))
        self.game.close_dialogs()
        self.game.menu("verdict")
        # A menu letter that reached a box the keys opened, or the board
        # before the menu showed, leaves the line off; the rest of the storm
        # needs it on, so it is switched on as a player would.
        for _ in range(2):
            if self.line_shown():
                return
            self.game.close_dialogs()
            self.game.menu("verdict")

    def line_shown(self):
        since = time.monotonic()
        while time.monotonic() - since < 1.5:
            if self.tally.verdict():
                return True
            time.sleep(0.1)
        return False


def check_after_burst(game, tally, label, answer_within, rss_limit_kib, rss):
    """The failure seen after a burst (or None), and how long the game took
    to answer."""
    if not game.alive():
        return f"the game ended during {label}", 0
    first = tally.verdict()  # at once: most searches answer within half a second
    if not game.close_dialogs():
        return f"a box stayed open after {label}", 0
    # A number the panel refused leaves it open: the player types another.
    if game.panel_shown():
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 20, "17")
        xdotool("key", "Return")
        if not game.close_dialogs() or game.panel_shown():
            return f"the game-number panel stayed open after {label}", 0
    asked = time.monotonic()
    caption = None
    while caption is None and time.monotonic() - asked < 10:
        try:
            caption = game.read("caption")
        except Exception:  # the bus lost the object: look it up again
            game.nodes.clear()
            time.sleep(0.05)
    took = time.monotonic() - asked
    if caption is None or took > answer_within:
        return f"after {label} the game answered in {took:.2f} s", took
    if not tally.caption(caption):
        return f"after {label} the status item reads {caption!r}", took
    game.language = "en" if caption.strip().startswith("Game") else "de"
    text = tally.settle(first)
    rss.append(usage(game.pid))
    if os.environ.get("ZEILADE_SOAK_VERBOSE"):
        print(f"{label}: {caption.strip()} | {text} | {tally.stored} stored | "
              "{} MiB, {} threads, {} files".format(*rss[-1]), file=sys.stderr)
    if rss[-1][0] > rss_limit_kib // 1024:
        return f"the game holds {rss[-1][0]} MiB after {label}", took
    return None, took


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--wid", required=True)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--seconds", type=float, required=True)
    parser.add_argument("--most-seconds", type=float, default=0)
    parser.add_argument("--record", action="append", default=[])
    parser.add_argument("--answer-within", type=float, default=1.0)
    parser.add_argument("--min-stored", type=int, default=0)
    parser.add_argument("--min-full", type=int, default=0)
    parser.add_argument("--rss-limit-mib", type=int, default=2048)
    parser.add_argument("--rss-growth-mib", type=int, default=400)
    # For slow builds (ThreadSanitizer): a failure is told, and the storm
    # goes on while the game lives.
    parser.add_argument("--keep-going", action="store_true")
    args = parser.parse_args()
    args.most_seconds = max(args.most_seconds, args.seconds)

    game = Game(args.pid, args.wid, os.getcwd())
    tally = Tally(game)
    storm = Storm(game, tally, random.Random(args.seed), args.record)
    failures, rss, slowest = [], [], 0.0
    started = time.monotonic()

    def reached():
        return tally.stored >= args.min_stored and tally.record_full >= args.min_full

    # At least the given time, and on until the cache and the record have
    # been passed as often as asked, up to the longest time.
    while not failures:
        elapsed = time.monotonic() - started
        if elapsed >= args.seconds and reached() or elapsed >= args.most_seconds:
            break
        # The record is filled in the second and the last third of the time,
        # and again while it has not been full as often as asked.
        if tally.record_full < min(max(args.min_full, 2), elapsed * 3 // args.seconds):
            storm.burst(storm.fill_record)
        else:
            storm.burst()
        failure, took = check_after_burst(game, tally, f"burst {len(storm.log)} ({storm.log[-1]})",
                                          args.answer_within, args.rss_limit_mib * 1024, rss)
        slowest = max(slowest, took)
        if failure and args.keep_going and game.alive():
            print(f"FAIL: {failure} (seed {args.seed}), going on", file=sys.stderr)
            failure = None
        if failure:
            failures.append(failure)

    # What the game holds must level off: in the last quarter of the storm
    # not much more than in its second quarter (its first fills the caches
    # and the sanitizer's quarantine).
    quarter = max(1, len(rss) // 4)
    early = [max(column) for column in zip(*(rss[quarter:2 * quarter] or rss or [(0, 0, 0)]))]
    late = [max(column) for column in zip(*(rss[-quarter:] or [(0, 0, 0)]))]
    print(f"storm seed {args.seed}: {len(storm.log)} bursts in {time.monotonic() - started:.0f} s, "
          f"{tally.searches} searches seen storing {tally.stored} positions, "
          f"record filled {tally.record_full} times (longest {tally.longest_record} moves), "
          f"slowest answer {slowest:.2f} s; at most in the second quarter and in the last: "
          f"{early[0]} and {late[0]} MiB, {early[1]} and {late[1]} threads, "
          f"{early[2]} and {late[2]} open files")
    if not failures:
        if tally.stored < args.min_stored:
            failures.append(f"in {args.most_seconds:.0f} s only {tally.stored} stored positions "
                            f"were seen, not {args.min_stored}")
        if tally.record_full < args.min_full:
            failures.append(f"in {args.most_seconds:.0f} s the record was seen filled "
                            f"{tally.record_full} times, not {args.min_full}")
        # A position left open goes on being searched on all but one of the
        # machine's cores, so a sample taken then holds that many threads more
        # than one taken while the game waits; a thread kept per search would
        # still grow past this by the storm's hundred searches.
        thinking_threads = max(1, (os.cpu_count() or 2) - 1)
        for what, growth, before, after in zip(("MiB", "threads", "open files"),
                                               (args.rss_growth_mib, 8 + thinking_threads, 16),
                                               early, late):
            if after > before + growth:
                failures.append(f"the game's {what} grew from {before} to {after}")
    for failure in failures:
        print(f"FAIL: {failure} (seed {args.seed})", file=sys.stderr)
    print("last bursts: " + " ".join(storm.log[-20:]), file=sys.stderr if failures else sys.stdout)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
