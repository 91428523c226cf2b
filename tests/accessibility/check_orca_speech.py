# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, read from its debug log: run by run_atspi.sh --orca, with
the program's process id. The picker's colour is heard each time it changes
under the pointer and the picked colour at the end; coming back to the main
window names the window and the focused control, never the preview's lines
or the hint; an undo says what it undid; a refused paste is heard; the group of the element buttons is
named when the focus comes into it."""

import os
import re
import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
LOG = os.environ["ORCA_LOG"]
FAILURES = []
# Texts of the main window that labels no control: a screen reader that
# reads them on coming back reads the whole window.
WINDOW_TEXTS = ("This is some plain text", "Right-click for information")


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


# An utterance may run over several lines of the log; one still being
# written has no end yet and is left for the next reading.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '((?:(?!SPEECH OUTPUT).)*?)' ?\{'established'", re.S)


def spoken():
    """Every utterance so far."""
    with open(LOG, errors="replace") as log:
        text = log.read()
    return [" ".join(part.split()) for part in UTTERANCE.findall(text)]


def heard(since, predicate, seconds=10.0):
    """The first utterance after the first `since` that fits."""
    return wait_for(lambda: next((s for s in spoken()[since:] if predicate(s)), None), seconds)


def settle(seconds=1.5):
    """Waits until Orca has said nothing new for a while; the utterances."""
    before = -1
    while True:
        now = len(spoken())
        if now == before:
            return now
        before = now
        time.sleep(seconds)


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


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


# The X key symbols of the keys pressed, and the modifier masks held.
RETURN, TAB = 0xFF0D, 0xFF09
P, V, Z = 0x70, 0x76, 0x7A
CONTROL, SHIFT_AND_CONTROL = 0x4, 0x1 | 0x4


def press(keysym, modifiers=0):
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


def move_to(point):
    pyatspi.Registry.generateMouseEvent(point[0], point[1], "abs")


def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x + e.width // 2, e.y + e.height // 2)


def says_window_texts(utterances):
    return [s for s in utterances if any(t in s for t in WINDOW_TEXTS)]


def words(utterances):
    return sum(len(s.split()) for s in utterances)


def check_picker(app, dlg, swatch):
    extents = dlg.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Below and right of the window the root window of the server is black.
    outside = (extents.x + extents.width + 100, extents.y + extents.height + 100)
    move_to(outside)
    start = settle()
    press(P, SHIFT_AND_CONTROL)
    check(wait_for(lambda: window(app, "Colour under the pointer"), 10),
          "no picker view on the bus")
    settle()
    # Onto the swatch, with the page's background, and off it again: each
    # resting place is heard.
    for point, value in ((centre(swatch), "#C86432"), (outside, "#000000")):
        mark = len(spoken())
        move_to(point)
        check(heard(mark, lambda s: "Colour under the pointer: " + value in s),
              "the colour %s under the pointer was not heard: %r" % (value, spoken()[mark:]))
        time.sleep(0.5)
    mark = len(spoken())
    press(RETURN)
    check(heard(mark, lambda s: "Picked #000000 for the background" in s),
          "the picked colour was not heard: %r" % spoken()[mark:])
    back = heard(mark, lambda s: s.startswith("Swatchling"))
    check(back, "the return to the window was not heard: %r" % spoken()[mark:])
    end = settle()
    after = spoken()[mark:end]
    check(not says_window_texts(after),
          "coming back from the picker reads the window: %r" % after)
    print("picker: %d words: %r" % (words(spoken()[start:end]), spoken()[start:end]), flush=True)


def check_undo():
    mark = settle()
    press(Z, CONTROL)
    check(heard(mark, lambda s: "Undone: Pick from the screen" in s),
          "the undo was not heard: %r" % spoken()[mark:])


def check_refused_paste():
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"banana", check=True,
                   timeout=10)
    mark = settle()
    press(V, CONTROL)
    check(heard(mark, lambda s: "Not a colour: banana" in s),
          "the refused paste was not heard: %r" % spoken()[mark:])


def check_group_named():
    mark = settle()
    press(TAB)
    check(heard(mark, lambda s: "HTML Elements" in s),
          "the element buttons' group was not named: %r" % spoken()[mark:])
    settle()


def main():
    app = wait_for(lambda: (lambda a: a if a is not None and window(a, "Swatchling") else None)(
        application()))
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus", flush=True)
        return 1
    dlg = window(app, "Swatchling")
    check(heard(0, lambda s: s.startswith("Swatchling")), "the window was not named")
    first = spoken()[:settle()]
    check(not says_window_texts(first), "the window is read whole when it opens: %r" % first)
    print("window: %d words: %r" % (words(first), first), flush=True)

    swatch = wait_for(lambda: next(n for n in walk(dlg) if n.getRole() == pyatspi.ROLE_IMAGE))
    check_picker(app, dlg, swatch)
    check_undo()
    check_refused_paste()
    check_group_named()

    exit_button = next((n for n in walk(dlg)
                        if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Exit"), None)
    check(exit_button is not None, "no Exit button")
    if exit_button is not None:
        action = exit_button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
    return 1 if FAILURES else 0


sys.exit(main())
