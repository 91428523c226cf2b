# SPDX-License-Identifier: GPL-3.0-or-later
"""Picks from the screen as a screen reader's user does, over AT-SPI: the
private session bus of run_atspi.sh has no portal, so Ctrl+Shift+P brings
up the X11 picker's frozen view of the screen. Its name is the colour under
the pointer, and changes, heard as an event, when the pointer moves onto
another colour; its description says how to pick; Escape ends it, and
"Exit" then ends the program.

Started by run_atspi.sh with the program's process id; the root window of
its X server is black, the program's window is not."""

import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
FAILURES = []
PREFIX = "Colour under the pointer: "
HINT = "Click or press Enter to pick \u00b7 Esc to cancel"


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL:", message, flush=True)


def wait_for(predicate, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = predicate()
        except Exception:  # the tree is still being built
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def window(app, name):
    for node in app:
        if node is not None and node.name.startswith(name):
            return node
    return None


# The X key symbols of the keys pressed, and the modifier masks held.
ESCAPE = 0xFF1B
P = 0x70
SHIFT_AND_CONTROL = 0x1 | 0x4


def press(keysym, modifiers=0):
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def main():
    app = wait_for(lambda: (lambda a: a if a is not None and window(a, "Swatchling") else None)(
        application()))
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus", flush=True)
        return 1
    dlg = window(app, "Swatchling")
    extents = dlg.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    inside = (extents.x + extents.width // 2, extents.y + extents.height // 2)
    outside = (extents.x + extents.width + 100, extents.y + extents.height + 100)
    pyatspi.Registry.generateMouseEvent(outside[0], outside[1], "abs")

    heard = []

    def listen(event):
        if event.source is not None and event.source.name.startswith(PREFIX):
            heard.append(event.source.name)

    kind = "object:property-change:accessible-name"
    pyatspi.Registry.registerEventListener(listen, kind)
    steps = [
        lambda: press(P, SHIFT_AND_CONTROL),
        lambda: pyatspi.Registry.generateMouseEvent(inside[0], inside[1], "abs"),
        lambda: pyatspi.Registry.generateMouseEvent(outside[0], outside[1], "abs"),
    ]

    # After the key, each step waits for the view, which comes once the
    # bus has said that there is no portal.
    def run(index=[0]):
        if index[0] > 0 and window(app, PREFIX) is None:
            return True
        if index[0] < len(steps):
            steps[index[0]]()
            index[0] += 1
            return True
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, run)
    GLib.timeout_add(30000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, kind)

    overlay = wait_for(lambda: window(app, PREFIX), 5)
    check(overlay is not None, "no picker view named %r... on the bus" % PREFIX)
    if overlay is not None:
        check(overlay.name == PREFIX + "#000000",
              "the view over the black root is named %r" % overlay.name)
        check(overlay.description == HINT, "the view is described %r" % overlay.description)
    values = set(heard)
    check(PREFIX + "#000000" in values and len(values) >= 2,
          "no change of the colour under the pointer heard: %r" % heard)

    press(ESCAPE)
    check(wait_for(lambda: window(app, PREFIX) is None, 5), "Escape left the picker's view up")

    exit_button = None
    for node in walk(dlg):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Exit":
            exit_button = node
    check(exit_button is not None, "no Exit button")
    if exit_button is not None:
        action = exit_button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
    return 1 if FAILURES else 0


sys.exit(main())
