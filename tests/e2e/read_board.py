#!/usr/bin/python3
"""Reads the game's board through AT-SPI, as a screen reader sees it.

  read_board.py dump              the 112 cell names, row by row
  read_board.py deal HEXFILE      checks the names against a deal
                                  (zeilade-cli deal N)
  read_board.py caption           the menu bar item that shows the game
  read_board.py focus KEY...      sends the keys with xdotool and prints the
                                  name of each cell that got the focus
  read_board.py renamed KEY...    sends the keys and prints the new names
                                  menu items announced
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

SUITS = {0x10: "Karo", 0x20: "Herz", 0x40: "Pik", 0x80: "Kreuz"}
RANKS = {2: "Zwei", 3: "Drei", 4: "Vier", 5: "Fünf", 6: "Sechs", 7: "Sieben", 8: "Acht",
         9: "Neun", 10: "Zehn", 11: "Bube", 12: "Dame", 13: "König", 14: "Ass"}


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


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "zeilade":
            # Names change under the reader's eyes: ask the program each time.
            try:
                app.set_cache_mask(0)
                app.clear_cache()
            except Exception:
                pass
            return app
    sys.exit("FAIL: no application named zeilade on the accessibility bus")


def board():
    table = find(game(), lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if table is None:
        sys.exit("FAIL: no table in the program's accessibility tree")
    return table


def names(table):
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (8, 14) or table.childCount != 112:
        sys.exit(f"FAIL: the board is {grid.nRows} x {grid.nColumns} with {table.childCount} cells")
    result = []
    for row in range(8):
        for col in range(14):
            cell = grid.getAccessibleAt(row, col)
            if cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                sys.exit(f"FAIL: cell {row},{col} has the role {cell.getRoleName()}")
            result.append(cell.name)
    return result


def card_name(code):
    return f"{SUITS[code & 0xF0]} {RANKS[code & 0x0F]}"


def expected(hexfile):
    rows = [line.split() for line in open(hexfile) if line.strip()]
    result = []
    for row, codes in enumerate(rows, start=1):
        for col, text in enumerate(codes, start=1):
            code = int(text, 16)
            if col == 1:
                result.append(f"Ass-Spalte, Reihe {row}: " + (card_name(code) if code else "leer"))
            else:
                result.append(f"Reihe {row}, Platz {col - 1}: " + (card_name(code) if code else "Lücke"))
    return result


def listen(keys, event_type, wanted):
    """Sends the keys and returns the names of the sources of the events heard."""
    heard = []

    def on_event(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        if event.source is not None and event.source.getRole() == wanted:
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_event, event_type)
    loop = GLib.MainLoop()

    def send():
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
        GLib.timeout_add(1500, loop.quit)
        return False

    GLib.timeout_add(500, send)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, event_type)
    # One event per change is enough; a bridge may repeat one.
    return [name for i, name in enumerate(heard) if i == 0 or heard[i - 1] != name]


def main():
    mode = sys.argv[1]
    if mode == "dump":
        print("\n".join(names(board())))
    elif mode == "deal":
        got, want = names(board()), expected(sys.argv[2])
        bad = [f"{i}: {g!r} != {w!r}" for i, (g, w) in enumerate(zip(got, want)) if g != w]
        if bad:
            sys.exit("FAIL: cell names differ from the deal:\n" + "\n".join(bad[:10]))
        print("112 cells named as dealt")
    elif mode == "caption":
        item = find(game(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and "Spiel" in n.name
                    and any(ch.isdigit() for ch in n.name))
        print(item.name.strip() if item is not None else "")
    elif mode == "focus":
        print("\n".join(listen(sys.argv[2:], "object:state-changed:focused",
                               pyatspi.ROLE_TABLE_CELL)))
    elif mode == "renamed":
        print("\n".join(name.strip() for name in listen(
            sys.argv[2:], "object:property-change:accessible-name", pyatspi.ROLE_MENU_ITEM)))


main()
