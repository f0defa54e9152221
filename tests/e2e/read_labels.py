#!/usr/bin/env python3
"""Prints the names of the text labels the program shows, one a line, as a
screen reader reads them through the accessibility interface (AT-SPI)."""
import sys

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LABEL and node.name:
            print(node.name)
        for child in node:
            walk(child, depth + 1)
    except Exception:  # a widget that went away while it was read
        return


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "zeilade"
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and program in (application.name or "").lower():
            walk(application)


main()
