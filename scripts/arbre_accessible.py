#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader sees of Tolvane's windows: role, name, state.

Run inside the same D-Bus session as the program, with the accessibility bus up, e.g.
  dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./build/tolvane & sleep 2;
    scripts/arbre_accessible.py'
Needs the Debian packages at-spi2-core and python3-pyatspi.
"""
import sys

import pyatspi

NOTABLE = {
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SHOWING: "showing",
}


def show(node, depth):
    states = node.getState()
    flags = [word for state, word in NOTABLE.items() if states.contains(state)]
    text = ""
    try:
        t = node.queryText()
        text = " text=%r" % t.getText(0, min(t.characterCount, 40))
    except NotImplementedError:
        pass
    print("%s%s %r%s %s" % ("  " * depth, node.getRoleName(), node.name, text, " ".join(flags)))
    for child in node:
        if child is not None:
            show(child, depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    found = False
    for app in desktop:
        if app is not None and "tolvane" in (app.name or ""):
            found = True
            show(app, 0)
    if not found:
        sys.exit("no Tolvane on the accessibility bus")


if __name__ == "__main__":
    main()
