# SPDX-License-Identifier: GPL-3.0-or-later
"""Acts on the main window over AT-SPI as a screen reader or voice control
does, and checks that the window takes each action as it takes the user's:
text set into a hex box without the focus shows everywhere; the "Toggle"
action of an element button chooses the element; that of the web-safe box
asks, switches the mode on and snaps; in web-safe mode a box's text set
over the bus is snapped; Ctrl+V in a read-only box takes the colour,
snapped. "Exit" then ends the program.

Started by run_atspi.sh with the program's process id; the page it was
given sets the background to #C86432."""

import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL:", message, flush=True)


def wait_for(predicate, seconds=10.0):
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


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window(app, name):
    for node in app:
        if node is not None and node.name == name and node.childCount > 0:
            return node
    return None


def find(root, role, name):
    return next((n for n in walk(root) if n.getRole() == role and n.name == name), None)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)


def action(node, wanted):
    act = node.queryAction()
    names = [act.getName(i) for i in range(act.nActions)]
    check(wanted in names, "%r offers %r, not %r" % (node.name, names, wanted))
    return names.index(wanted) if wanted in names else 0


# Runs an action in a process of its own: one that opens a modal question
# answers over the bus only once the question is closed.
ACT_ELSEWHERE = r"""
import sys, pyatspi
pid, role, name, wanted = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)
app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == pid)
node = next(n for w in app for n in walk(w) if n.getRole() == role and n.name == name)
act = node.queryAction()
act.doAction([act.getName(i) for i in range(act.nActions)].index(wanted))
"""

V = 0x76
CONTROL = 0x4


def press(keysym, modifiers=0):
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


def main():
    app = wait_for(lambda: (lambda a: a if a is not None and window(a, "Swatchling") else None)(
        application()), 20)
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus", flush=True)
        return 1
    dlg = window(app, "Swatchling")
    value = find(dlg, pyatspi.ROLE_TEXT, "Current Colour Value")
    tag = find(dlg, pyatspi.ROLE_TEXT, "Body Tag")
    red = find(dlg, pyatspi.ROLE_TEXT, "Red, hexadecimal")
    green = find(dlg, pyatspi.ROLE_TEXT, "Green, hexadecimal")
    green_bar = find(dlg, pyatspi.ROLE_SCROLL_BAR, "Green")
    swatch = next((n for n in walk(dlg) if n.getRole() == pyatspi.ROLE_IMAGE), None)
    if None in (value, tag, red, green, green_bar, swatch):
        print("FAIL: the window lacks a control it needs", flush=True)
        return 1

    # A hex box's text set without the focus: the value, the tag, the bar
    # and the swatch show the new colour.
    check(not green.getState().contains(pyatspi.STATE_FOCUSED), "the green box has the focus")
    set_text(green, "10")
    check(wait_for(lambda: text_of(value).upper() == "C81032"),
          "the value box shows %r after the green box was set" % text_of(value))
    check(wait_for(lambda: 'BGCOLOR="#C81032"' in text_of(tag).upper()),
          "the tag shows %r" % text_of(tag))
    check(wait_for(lambda: green_bar.queryValue().currentValue == 0x10),
          "the green bar stands at %s" % green_bar.queryValue().currentValue)
    check(wait_for(lambda: "#C81032" in swatch.name), "the swatch is named %r" % swatch.name)

    # "Toggle" on an element button chooses the element.
    text_button = find(dlg, pyatspi.ROLE_RADIO_BUTTON, "Text")
    text_button.queryAction().doAction(action(text_button, "Toggle"))
    check(wait_for(lambda: text_of(value).upper() == "000000"),
          "after Toggle on Text the value box shows %r" % text_of(value))
    background = find(dlg, pyatspi.ROLE_RADIO_BUTTON, "Background")
    background.queryAction().doAction(action(background, "Toggle"))
    check(wait_for(lambda: text_of(value).upper() == "C81032"),
          "after Toggle on Background the value box shows %r" % text_of(value))

    # "Toggle" on the web-safe box asks first; Yes snaps the colours.
    web_safe = find(dlg, pyatspi.ROLE_CHECK_BOX, "Use only web-safe colours")
    action(web_safe, "Toggle")
    toggling = subprocess.Popen([sys.executable, "-c", ACT_ELSEWHERE, str(PID),
                                 str(int(pyatspi.ROLE_CHECK_BOX)), web_safe.name, "Toggle"])
    question = wait_for(lambda: window(app, "Confirm colour changes"))
    check(question is not None, "Toggle on the web-safe box asked nothing")
    if question is not None:
        yes = find(question, pyatspi.ROLE_PUSH_BUTTON, "&Yes") or find(
            question, pyatspi.ROLE_PUSH_BUTTON, "Yes")
        check(yes is not None, "the question has no Yes")
        if yes is not None:
            yes.queryAction().doAction(0)
    toggling.wait(30)
    check(wait_for(lambda: text_of(value).upper() == "CC0033"),
          "web-safe mode shows %r, not the snapped CC0033" % text_of(value))
    check(web_safe.getState().contains(pyatspi.STATE_CHECKED), "the web-safe box is clear")

    # In web-safe mode a box's text set over the bus is snapped.
    set_text(red, "C8")
    check(wait_for(lambda: text_of(red).upper() == "CC"), "the red box holds %r" % text_of(red))
    set_text(red, "20")
    check(wait_for(lambda: text_of(value).upper() == "330033"),
          "the value box shows %r, not the snapped 330033" % text_of(value))

    # Ctrl+V in the read-only box takes the colour, snapped.
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"#1a2b3c", check=True,
                   timeout=10)
    # A click gives the box the focus and the window the keyboard, which no
    # window manager gives back here once the question has gone.
    e = red.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2, "b1c")
    check(wait_for(lambda: red.getState().contains(pyatspi.STATE_FOCUSED)),
          "the red box did not take the focus")
    press(V, CONTROL)
    check(wait_for(lambda: text_of(value).upper() == "333333"),
          "Ctrl+V in the read-only box gave %r, not 333333" % text_of(value))

    exit_button = find(dlg, pyatspi.ROLE_PUSH_BUTTON, "Exit")
    exit_button.queryAction().doAction(action(exit_button, "Press"))
    return 1 if FAILURES else 0


sys.exit(main())
