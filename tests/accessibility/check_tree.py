# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window's accessibility tree over AT-SPI, as a screen reader
does, and checks what it must hear: the channel bars with their names and
channel values, a name on every text box, the swatch and the preview lines
with their contrast figures, and the events that follow a change.

Started by run_atspi.sh with the program's process id; the program was given
a page whose BODY tag sets the background to #C86432 (200, 100, 50), so that
a channel and its bar position (55, 155, 205) tell each other apart."""

import math
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
FAILURES = []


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


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window(app):
    for node in app:
        if node is not None and node.name == "Swatchling" and node.childCount > 20:
            return node
    return None


def by_role_and_name(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    """As the program writes it: a ratio below 4.5 rounded down, so that it
    never shows a threshold it misses."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    value = (la + 0.05) / (lb + 0.05)
    down = math.floor(value * 100 + 1e-9) / 100
    nearest = round(value * 100) / 100
    shown = down if value < 4.5 or (value < 7 and nearest >= 7) else nearest
    return "%.2f:1" % shown


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


BACKGROUND = (0xC8, 0x64, 0x32)


def line_of(name):
    """A preview line's text without the figures its name goes on with."""
    for text, _ in LINES:
        if name and name.startswith(text + ":"):
            return text
    return name

LINES = [
    ("This is some plain text", (0x00, 0x00, 0x00)),
    ("This is an unvisited link", (0x00, 0x00, 0xFF)),
    ("This is a visited link", (0x99, 0x00, 0x99)),
    ("This is an active link", (0xFF, 0x00, 0x00)),
]


def check_tree(dlg):
    bars = {}
    for name, channel in zip(("Red", "Green", "Blue"), BACKGROUND):
        bar = by_role_and_name(dlg, pyatspi.ROLE_SCROLL_BAR, name)
        check(bar is not None, "no scroll bar named %s" % name)
        if bar is None:
            continue
        value = bar.queryValue()
        check(value.currentValue == channel,
              "%s bar reports %s, not the channel %d" % (name, value.currentValue, channel))
        check((value.minimumValue, value.maximumValue) == (0, 255),
              "%s bar runs %s..%s" % (name, value.minimumValue, value.maximumValue))
        bars[name] = bar

    for name, text in (("Red, hexadecimal", "C8"), ("Green, hexadecimal", "64"),
                       ("Blue, hexadecimal", "32"), ("Current Colour Value", "C86432")):
        box = by_role_and_name(dlg, pyatspi.ROLE_TEXT, name)
        check(box is not None, "no text box named %r" % name)
        if box is not None:
            check(text_of(box).upper() == text, "%r holds %r" % (name, text_of(box)))
    tag = by_role_and_name(dlg, pyatspi.ROLE_TEXT, "Body Tag")
    check(tag is not None and 'BGCOLOR="#C86432"' in text_of(tag).upper(), "no Body Tag box")
    for node in walk(dlg):
        if node.getRole() == pyatspi.ROLE_TEXT:
            check(node.name != "", "a text box without a name")

    swatch = [n for n in walk(dlg) if n.getRole() == pyatspi.ROLE_IMAGE]
    check(len(swatch) == 1, "%d images, not one swatch" % len(swatch))
    if swatch:
        check("#C86432" in swatch[0].name, "swatch named %r" % swatch[0].name)
        check("#C86432" in swatch[0].description, "swatch described %r" % swatch[0].description)
        check(swatch[0].getState().contains(pyatspi.STATE_FOCUSABLE), "swatch not focusable")

    preview = by_role_and_name(dlg, pyatspi.ROLE_PANEL, "Preview lines")
    check(preview is not None, "no preview")
    if preview is not None:
        lines = [c for c in preview]
        check([line_of(c.name) for c in lines] == [t for t, _ in LINES],
              "preview lines %r" % [c.name for c in lines])
        for node, (text, colour) in zip(lines, LINES):
            figure = "Contrast with the background: " + ratio(colour, BACKGROUND)
            check(figure in node.description, "%r described %r, lacks %r"
                  % (text, node.description, figure))
            spoken = ratio(colour, BACKGROUND)[:-2] + " to 1 against the background"
            check(node.name.startswith(text + ": " + spoken),
                  "%r named %r, lacks %r" % (text, node.name, spoken))
            if colour != LINES[0][1]:
                figure = "Contrast with the plain text: " + ratio(colour, LINES[0][1])
                check(figure in node.description, "%r described %r, lacks %r"
                      % (text, node.description, figure))
                spoken = ratio(colour, LINES[0][1])[:-2] + " to 1 against the text"
                check(spoken in node.name, "%r named %r, lacks %r" % (text, node.name, spoken))
    return bars, (swatch[0] if swatch else None)


def check_setting_a_value(dlg, bars, swatch):
    """Sets the red channel through the bar's value, as a screen reader's
    user may, and listens for the events that tell of it."""
    heard = []
    wanted = {("object:property-change:accessible-value", "Red"),
              ("object:property-change:accessible-name", "Current colour #106432")}
    wanted |= {("object:property-change:accessible-description", text) for text, _ in LINES}
    wanted |= {("object:property-change:accessible-name", text) for text, _ in LINES}

    def listen(event):
        heard.append((event.type, line_of(event.source.name) if event.source else None))
        if wanted <= set(heard):
            pyatspi.Registry.stop()

    kinds = ("object:property-change:accessible-value",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(listen, *kinds)

    def set_value():
        bars["Red"].queryValue().currentValue = 16.0
        return False

    GLib.timeout_add(300, set_value)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)

    check(wait_for(lambda: bars["Red"].queryValue().currentValue == 16, 5),
          "red bar did not take the value 16")
    check(wait_for(lambda: "#106432" in swatch.name, 5), "swatch named %r" % swatch.name)
    red = by_role_and_name(dlg, pyatspi.ROLE_TEXT, "Red, hexadecimal")
    check(red is not None and text_of(red) == "10", "red hex box holds %r" % text_of(red))
    check(("object:property-change:accessible-value", "Red") in heard,
          "no value change of the red bar heard: %r" % heard)
    check(any(kind.endswith("accessible-name") and name and "#106432" in name
              for kind, name in heard), "no name change of the swatch heard: %r" % heard)
    # A new background changes the figures of every line.
    described = {name for kind, name in heard if kind.endswith("accessible-description")}
    for text, _ in LINES:
        check(text in described, "no new description of %r heard: %r" % (text, heard))


def main():
    app = wait_for(lambda: (lambda a: a if a is not None and window(a) else None)(application()))
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus", flush=True)
        return 1
    dlg = window(app)
    # A frame: coming back to a dialog, a screen reader reads its every text.
    check(dlg.getRole() == pyatspi.ROLE_FRAME, "the window is a %s" % dlg.getRoleName())
    bars, swatch = check_tree(dlg)
    if len(bars) == 3 and swatch is not None:
        check_setting_a_value(dlg, bars, swatch)

    # "Exit" ends the program as a click would.
    exit_button = by_role_and_name(dlg, pyatspi.ROLE_PUSH_BUTTON, "Exit")
    check(exit_button is not None, "no Exit button")
    if exit_button is not None:
        action = exit_button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
    return 1 if FAILURES else 0


sys.exit(main())
