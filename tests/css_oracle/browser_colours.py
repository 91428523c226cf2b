#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The five colours of HTML pages as Debian's chromium shows them.

Starts one headless chromium, speaks its DevTools protocol over the pipe on
file descriptors 3 (commands in) and 4 (answers and events out), one JSON
message ended by a NUL byte each, and reads for every page, in the light and
then in the dark colour scheme:

  - the text: the computed `color` of a plain paragraph appended to the
    body (the body's own is kept beside it);
  - the background behind the text: the body's background-color composited
    over the root's over the canvas; the canvas is read from an element with
    `background-color: Canvas`, since an unpainted page computes as
    transparent;
  - a plain link in that paragraph, with a fragment never visited, in each
    state forced with CSS.forcePseudoState and read with
    CSS.getComputedStyleForNode: getComputedStyle never shows `:visited`.

Colours with alpha are composited over the background behind them.

Only the standard library; the browser and every process it starts are
stopped, time-bounded, before the program ends.

    browser_colours.py PAGE ...          one JSON object on stdout
"""

import json
import os
import pathlib
import re
import select
import shutil
import signal
import sys
import tempfile
import time

# A screen of 1280x800, as the colours of a page are read for.
SCREEN = (1280, 800)
# How long any one answer of the browser may take before the run gives up.
ANSWER_SECONDS = 15.0


class BrowserError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    return None


class Browser:
    """One headless chromium and its browser-wide protocol connection."""

    def __init__(self, program=None):
        self.program = program or find_chromium()
        if not self.program:
            raise BrowserError("chromium is not installed")
        self.profile = tempfile.mkdtemp(prefix="swatchling-chromium-")
        self.pid = None
        self.next_id = 0
        self.buffer = b""
        self.events = []
        commands_read, self.commands = os.pipe()
        self.answers, answers_write = os.pipe()
        arguments = [
            self.program,
            "--headless=new",
            "--disable-gpu",
            "--remote-debugging-pipe",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + self.profile,
            # Nothing is fetched from the network: a remote sheet fails at
            # once instead of waiting for a name server.
            "--host-resolver-rules=MAP * ~NOTFOUND",
            "--window-size=%d,%d" % SCREEN,
        ]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        arguments.append("about:blank")
        self.log = tempfile.TemporaryFile(prefix="swatchling-chromium-log-")
        actions = [
            (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_DUP2, self.log.fileno(), 1),
            (os.POSIX_SPAWN_DUP2, self.log.fileno(), 2),
            (os.POSIX_SPAWN_DUP2, commands_read, 3),
            (os.POSIX_SPAWN_DUP2, answers_write, 4),
        ]
        try:
            # A session of its own, so that the browser and all its helper
            # processes can be stopped together through its group.
            self.pid = os.posix_spawn(self.program, arguments, os.environ,
                                      file_actions=actions, setsid=True)
        finally:
            os.close(commands_read)
            os.close(answers_write)

    # The protocol ------------------------------------------------------

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("chromium did not answer in time")
            ready, _, _ = select.select([self.answers], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.answers, 1 << 20)
            if not chunk:
                raise BrowserError("chromium closed its pipe: " + self.log_tail())
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None, wait=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self.commands, data):]
        if not wait:
            return None
        deadline = time.monotonic() + ANSWER_SECONDS
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise BrowserError("%s: %s" % (method, answer["error"].get("message")))
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)

    def wait_for_event(self, method, session):
        deadline = time.monotonic() + ANSWER_SECONDS
        while True:
            for i, event in enumerate(self.events):
                if event["method"] == method and event.get("sessionId") == session:
                    del self.events[i]
                    return event
            self.events.append(self._read_message(deadline))

    def log_tail(self):
        self.log.seek(0)
        return self.log.read()[-2000:].decode(errors="replace")

    def version(self):
        return self.send("Browser.getVersion").get("product", "")

    # Ending ------------------------------------------------------------

    def close(self):
        """Ends the browser and its helpers, however they behave."""
        if self.pid is not None:
            try:
                self.send("Browser.close", wait=False)
            except OSError:
                pass
            if not self._wait_for_end(3.0):
                self._signal_group(signal.SIGTERM)
                if not self._wait_for_end(2.0):
                    self._signal_group(signal.SIGKILL)
                    self._wait_for_end(2.0)
            # Helpers that outlived the browser itself.
            self._signal_group(signal.SIGKILL)
            self.pid = None
        for fd in (self.commands, self.answers):
            try:
                os.close(fd)
            except OSError:
                pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _wait_for_end(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            done, _ = os.waitpid(self.pid, os.WNOHANG)
            if done:
                return True
            time.sleep(0.02)
        return False

    def _signal_group(self, number):
        try:
            os.killpg(self.pid, number)
        except ProcessLookupError:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# Reading a page ----------------------------------------------------------

# Added to each page after it has loaded: a plain paragraph at the end of
# the body with a plain link in it, whose fragment no history holds, and an
# element outside the body that paints the canvas in the root's scheme. The
# inline declarations are important so that no rule of the page repaints it.
PROBE_SCRIPT = r"""
(() => {
  const p = document.createElement('p');
  const a = document.createElement('a');
  a.href = '#swatchling-probe-' + Math.random().toString(36).slice(2);
  a.textContent = 'probe';
  p.append('text ', a);
  (document.body || document.documentElement).append(p);
  const canvas = document.createElement('div');
  canvas.style.setProperty('background-color', 'Canvas', 'important');
  canvas.style.setProperty('color-scheme', 'inherit', 'important');
  document.documentElement.append(canvas);
  return [p, a, canvas, document.body || document.documentElement];
})()
"""

COLOUR = re.compile(r"^rgba?\(\s*([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?\s*\)$")
SRGB = re.compile(r"^color\(srgb\s+([-\d.e]+)\s+([-\d.e]+)\s+([-\d.e]+)(?:\s*/\s*([\d.e]+))?\s*\)$")


def parse_colour(text):
    """(r, g, b, alpha) with channels 0-255 from a computed value, or None
    for a form that is not plain sRGB."""
    text = text.strip()
    match = COLOUR.match(text)
    if match:
        r, g, b = (float(match.group(i)) for i in (1, 2, 3))
        alpha = float(match.group(4)) if match.group(4) is not None else 1.0
        return (r, g, b, alpha)
    match = SRGB.match(text)
    if match:
        r, g, b = (min(max(float(match.group(i)), 0.0), 1.0) * 255 for i in (1, 2, 3))
        alpha = float(match.group(4)) if match.group(4) is not None else 1.0
        return (r, g, b, alpha)
    return None


def over(top, below):
    """`top` painted with its alpha over the opaque colour `below`."""
    alpha = top[3]
    return tuple(alpha * t + (1 - alpha) * b for t, b in zip(top[:3], below[:3])) + (1.0,)


def hex_of(colour):
    return "#%02X%02X%02X" % tuple(int(c + 0.5) for c in colour[:3])


class PageReader:
    """One tab of a Browser, which reads the pages given to it in turn."""

    def __init__(self, browser):
        self.browser = browser
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = browser.send("Target.attachToTarget",
                                    {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "DOM", "CSS", "Runtime", "Network"):
            self.send(domain + ".enable")
        # Nothing leaves the machine, whatever a page links to.
        self.send("Network.setBlockedURLs", {"urls": ["http://*", "https://*", "ws://*", "wss://*"]})
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": SCREEN[0], "height": SCREEN[1], "deviceScaleFactor": 1, "mobile": False,
            "screenWidth": SCREEN[0], "screenHeight": SCREEN[1]})

    def send(self, method, params=None):
        return self.browser.send(method, params, session=self.session)

    def read(self, path):
        """{"light": {...}, "dark": {...}} for the page at `path`."""
        url = pathlib.Path(path).resolve().as_uri()
        self.browser.events.clear()
        self.send("Emulation.setEmulatedMedia", {"media": "screen", "features": []})
        answer = self.send("Page.navigate", {"url": url})
        if answer.get("errorText"):
            raise BrowserError("%s: %s" % (path, answer["errorText"]))
        # A load event can be a page's before this one: wait for this page's.
        while True:
            self.browser.wait_for_event("Page.loadEventFired", self.session)
            state = self.send("Runtime.evaluate", {
                "expression": "[location.href, document.readyState]",
                "returnByValue": True})["result"]["value"]
            if state == [url, "complete"]:
                break
        # Node ids hold until the next DOM.getDocument: one call, first.
        root = self.send("DOM.getDocument", {"depth": 0})["root"]
        nodes = {"root": self.send("DOM.querySelector",
                                   {"nodeId": root["nodeId"], "selector": ":root"})["nodeId"]}
        probes = self.send("Runtime.evaluate", {"expression": PROBE_SCRIPT})["result"]["objectId"]
        names = ("paragraph", "link", "canvas", "body")
        for index, name in enumerate(names):
            element = self.send("Runtime.callFunctionOn", {
                "objectId": probes, "functionDeclaration": "function (i) { return this[i]; }",
                "arguments": [{"value": index}]})["result"]["objectId"]
            nodes[name] = self.send("DOM.requestNode", {"objectId": element})["nodeId"]
        readings = {}
        for scheme in ("light", "dark"):
            self.send("Emulation.setEmulatedMedia", {
                "media": "screen",
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            readings[scheme] = self._read_scheme(nodes)
        return readings

    def _computed(self, node, state=None):
        if state is not None:
            self.send("CSS.forcePseudoState", {"nodeId": node, "forcedPseudoClasses": state})
        style = self.send("CSS.getComputedStyleForNode", {"nodeId": node})["computedStyle"]
        return {entry["name"]: entry["value"] for entry in style}

    def _read_scheme(self, nodes):
        body = self._computed(nodes["body"])
        computed = {
            "text": self._computed(nodes["paragraph"])["color"],
            "body_color": body["color"],
            "body_background": body["background-color"],
            "root_background": self._computed(nodes["root"])["background-color"],
            "canvas": self._computed(nodes["canvas"])["background-color"],
            "link": self._computed(nodes["link"], [])["color"],
            "visited": self._computed(nodes["link"], ["visited"])["color"],
            "active": self._computed(nodes["link"], ["active"])["color"],
        }
        self.send("CSS.forcePseudoState", {"nodeId": nodes["link"], "forcedPseudoClasses": []})
        colours = {}
        # The colours that let what is behind them show through, whose last
        # bit depends on how the blend is rounded.
        composited = []
        background = parse_colour(computed["canvas"])
        for layer in ("root_background", "body_background"):
            parsed = parse_colour(computed[layer])
            if background is None or parsed is None:
                background = None
                break
            if 0 < parsed[3] < 1 and "BGCOLOR" not in composited:
                composited.append("BGCOLOR")
            background = over(parsed, background)
        colours["BGCOLOR"] = hex_of(background) if background else None
        for name, key in (("TEXT", "text"), ("LINK", "link"), ("VLINK", "visited"),
                          ("ALINK", "active")):
            parsed = parse_colour(computed[key])
            colours[name] = hex_of(over(parsed, background)) if parsed and background else None
            if parsed and parsed[3] < 1:
                composited.append(name)
        return {"colours": colours, "composited": composited, "computed": computed}


def main(argv):
    if not argv:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with Browser() as browser:
        reader = PageReader(browser)
        result = {"browser": browser.version(), "pages": {}}
        for page in argv:
            result["pages"][page] = reader.read(page)
    json.dump(result, sys.stdout, indent=2)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
