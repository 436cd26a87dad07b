#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Tolvane through the accessibility layer, as a screen reader or voice
control would, and checks what it is offered and told.

Starts the program itself (default ./build/tolvane) and ends it. Run on a display,
inside a D-Bus session with the accessibility bus up, e.g.
  dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1; scripts/essai_accessible.py'
Needs the Debian packages at-spi2-core and python3-pyatspi.
"""
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    print(("ok      " if condition else "ÉCHEC   ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, limit=5.0):
    end = time.time() + limit
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "tolvane" in (app.name or ""):
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == title and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def find(root, role, name=None, showing=None):
    found = []
    for node in walk(root):
        if node.getRoleName() != role or (name is not None and node.name != name):
            continue
        if showing is not None and node.getState().contains(pyatspi.STATE_SHOWING) != showing:
            continue
        found.append(node)
    return found


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i).lower(): i for i in range(action.nActions)}


def act(node, name):
    index = actions(node).get(name)
    if index is None:
        return False
    node.queryAction().doAction(index)
    return True


def texts(root):
    return sorted(node.name for node in find(root, "label"))


def open_game(title, caption):
    menu = wait_for(lambda: window("Tolvane    [ Juin 2002 ]"))
    if menu is None:
        sys.exit("no Tolvane menu on the accessibility bus")
    button = find(menu, "push button", caption)
    check(bool(button) and act(button[0], "press"), "the menu's button « %s » can be pressed" % caption)
    return wait_for(lambda: window(title))


def carre_magique():
    game = open_game("Carré Magique", "Carré Magique")
    check(game is not None, "« Carré Magique » opens")
    if game is None:
        return
    vous = find(game, "radio button", "Vous")
    check(bool(vous) and "toggle" in actions(vous[0]), "« Vous » offers Toggle")
    act(vous[0], "toggle")
    asked = wait_for(lambda: find(game, "label", "Donner le chiffre de départ"))
    check(bool(asked), "Toggle on « Vous » asks for the start number")
    # The start number's button sits on the window itself, the move's in a frame.
    valider = wait_for(lambda: [
        b for b in game if b is not None and b.getRoleName() == "push button"
        and b.name == "Valider" and b.getState().contains(pyatspi.STATE_SHOWING)])
    check(bool(valider), "the start number's « Valider » shows")
    # From 150 the computer takes the line 1 5 9 at once: two cells become its own.
    for edit in find(game, "text"):
        if edit.getState().contains(pyatspi.STATE_EDITABLE):
            edit.queryEditableText().setTextContents("150")
            break
    if valider:
        act(valider[0], "press")
    moi = wait_for(lambda: len(find(game, "push button", "Moi")) == 2)
    check(bool(moi), "the computer's two painted cells are named « Moi »")
    played = wait_for(lambda: [t for t in texts(game) if t.startswith("J'ai joué")])
    check(bool(played), "the computer's move is told in the message label")


def tirs_croises():
    game = open_game("Tirs Croisés", "Tirs Croisés")
    check(game is not None, "« Tirs Croisés » opens")
    if game is None:
        return
    cells = [b for b in find(game, "push button") if len(b.name) == 1 and b.name.isdigit()]
    hidden = [b for b in cells if not b.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(hidden) == 1, "one cell is taken and hidden after the computer's first move")
    if not hidden:
        return
    before = texts(game)
    check(not any(name in actions(hidden[0]) for name in ("press", "toggle")),
          "the hidden cell offers no action")
    for name in list(actions(hidden[0])):
        act(hidden[0], name)
    time.sleep(0.5)
    check(texts(game) == before, "pressing the hidden cell changes nothing")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "./build/tolvane"
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)
    try:
        if wait_for(application, 10) is None:
            sys.exit("no Tolvane on the accessibility bus")
        carre_magique()
        tirs_croises()
    finally:
        process.terminate()
        process.wait(5)
    if failures:
        sys.exit("%d check(s) failed" % len(failures))
    print("every check passed")


if __name__ == "__main__":
    main()
