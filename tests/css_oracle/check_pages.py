#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`swatchling --check` against a real browser, page by page.

Every folder under tests/css_pages/ is a small site whose index.html is
checked with `swatchling --check --format=json`; the colours it reports are
compared with those Debian's chromium shows for the same page, in the light
scheme and, with prefers-color-scheme: dark, in the dark one. The browser's
readings are also kept in tests/css_pages/expected.json, for readers of the
repository and for tests that run without a browser.

    check_pages.py --program=PATH [--pages=attributes|sheets|all]
    check_pages.py --regenerate      read every page again, rewrite the file

--pages=attributes takes the pages whose colours are <BODY> attributes only;
--pages=sheets the pages with style sheets. Exit status: 0 when every page
agrees, 1 when one differs, 77 when the comparison cannot run (no chromium,
or a --check that does not read style sheets yet), with the reason.
"""

import argparse
import json
import pathlib
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import browser_colours  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
PAGES_DIR = HERE.parent / "css_pages"
EXPECTED = PAGES_DIR / "expected.json"
SKIP = 77
NAMES = ("BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK")
# Where each colour comes from in a reading's computed values.
COMPUTED = {"BGCOLOR": "body_background", "TEXT": "text", "LINK": "link", "VLINK": "visited",
            "ALINK": "active"}


class Page:
    def __init__(self, folder, what, attributes=False, not_computed=None, no_colours=False):
        self.folder = folder
        self.what = what
        # Colours set by <BODY> attributes and nothing else.
        self.attributes = attributes
        # Colour name -> the CSS form that --check names, with its reason,
        # instead of a colour.
        self.not_computed = not_computed or {}
        # The page sets none of the five: --check says so and passes.
        self.no_colours = no_colours

    @property
    def path(self):
        return PAGES_DIR / self.folder / "index.html"


LINKS_MIXED = {"LINK": "color-mix()", "VLINK": "color-mix()", "ALINK": "color-mix()"}

PAGES = [
    Page("attributes", "the five <BODY> attributes alone", attributes=True),
    Page("attributes-old-style", "upper-case tag, no doctype, values without # or quotes",
         attributes=True),
    Page("attributes-partial", "two attributes; the links are the browser's", attributes=True),
    Page("style-element", "a <style> element in the head"),
    Page("linked-sheet", "a linked sheet in a folder; the text inherited from html"),
    Page("import", "@import in a linked sheet, resolved against that sheet, with a media list"),
    Page("import-after-rule", "an @import after a rule is ignored"),
    Page("custom-properties", "var() from :root, chained, and fallbacks"),
    Page("var-undeclared", "an undeclared var() without fallback makes the declaration unset"),
    Page("dark-meta", "a dark block, allowed by <meta name=color-scheme>"),
    Page("dark-property", "color-scheme: light dark; the dark links are the browser's"),
    Page("dark-no-scheme", "a dark block without color-scheme keeps the light defaults"),
    Page("dark-only", "<meta name=color-scheme content=dark>: dark in both readings"),
    Page("dark-order", "a:link beats a later a, and a:active loses by order, in a dark block"),
    Page("attributes-and-css", "attributes lose to any author rule"),
    Page("link-beats-later-a", "a:link and a:visited beat a later a"),
    Page("active-before-link", "a:active before a:link loses by order"),
    Page("active-by-specificity", "body a:active beats a later a:link by specificity"),
    Page("universal-and-descendant", "* reaches the links; body a and html body a:any-link:active"),
    Page("never-match", "classes, ids, >, +, ~, :hover and :focus never reach the plain link"),
    Page("remote-sheet", "a remote sheet is never fetched"),
    Page("missing-sheet", "a linked sheet that does not exist"),
    Page("commented-out", "rules inside HTML and CSS comments"),
    Page("base-href", "<base href> sends a relative sheet to another folder"),
    Page("alternate-sheet", "an alternate stylesheet is skipped"),
    Page("quirks-bare-hex", "no doctype: bare hex digits are colours"),
    Page("standards-bare-hex", "the same with a doctype: bare hex digits are dropped"),
    Page("keywords-inherit", "currentcolor, inherit and initial on links"),
    Page("keywords-revert-unset", "revert, unset, and initial on a background"),
    Page("translucent", "colours with alpha, composited over what is behind them"),
    Page("background-shorthand", "a background shorthand without a colour resets it"),
    Page("important", "!important in an earlier sheet beats a later rule"),
    Page("media-queries", "@media and media lists for a 1280x800 screen"),
    Page("supports", "@supports true, negated and unknown"),
    Page("layers", "@layer order beats specificity; unlayered rules beat layers"),
    Page("body-style-attribute", "a style attribute on <body> comes last"),
    Page("no-colours", "a page that sets none of the five colours", no_colours=True),
    Page("color-mix", "color-mix() on the links is named, not computed", not_computed=LINKS_MIXED),
    Page("oklch", "oklch() text is named, not computed", not_computed={"TEXT": "oklch()"}),
]


# Reading ----------------------------------------------------------------

def read_browser(pages):
    """{folder: reading} from one browser start."""
    with browser_colours.Browser() as browser:
        reader = browser_colours.PageReader(browser)
        version = browser.version()
        readings = {page.folder: reader.read(page.path) for page in pages}
    return version, readings


def run_check(program, page, *extra):
    done = subprocess.run([program, "--check", *extra, str(page.path)], capture_output=True,
                          text=True, timeout=60)
    return done


def check_json(program, page):
    done = run_check(program, page, "--format=json")
    try:
        result = json.loads(done.stdout)
    except ValueError:
        result = {"error": "no JSON on its output: " + (done.stdout + done.stderr).strip()[:200]}
    return done.returncode, done.stdout, result


# Comparing -------------------------------------------------------------

def same_colour(ours, theirs, composited):
    if ours is None or theirs is None:
        return False
    if ours.upper() == theirs.upper():
        return True
    if not composited:
        return False
    # A blend is rounded one way or the other: one step per channel apart.
    try:
        a = bytes.fromhex(ours.lstrip("#"))
        b = bytes.fromhex(theirs.lstrip("#"))
    except ValueError:
        return False
    return len(a) == len(b) == 3 and all(abs(x - y) <= 1 for x, y in zip(a, b))


def compare_set(label, ours, reading, page, raw, names=NAMES):
    """The differences between the colours --check gives and a reading."""
    problems = []
    for name in names:
        theirs = reading["colours"][name]
        if name in page.not_computed:
            form = page.not_computed[name]
            if ours.get(name) is not None:
                problems.append("%s%s: --check gives %s; it should name %s as not computed "
                                "(the browser computes %s)"
                                % (label, name, ours.get(name), form,
                                   reading["computed"][COMPUTED[name]]))
            elif form.rstrip(")") not in raw:
                problems.append("%s%s: --check names no reason with %s"
                                % (label, name, form))
            continue
        if not same_colour(ours.get(name), theirs, name in reading["composited"]):
            problems.append("%s%s: --check %s, browser %s" % (label, name, ours.get(name), theirs))
    return problems


def compare_page(page, result, raw, reading):
    """The differences between one page's --check JSON and its reading."""
    if "schemes" not in result:
        if "error" in result:
            return ["--check: %s" % result["error"]]
        if not page.attributes:
            return ["--check gives no \"schemes\""]
        # Before style sheets are read, --check gives the window's defaults
        # for a colour the tag leaves out: only what the tag sets compares.
        set_names = [n for n in NAMES if n not in result.get("defaults", [])]
        return compare_set("", result.get("colours", {}), reading["light"], page, raw, set_names)
    schemes = result["schemes"]
    problems = []
    light = schemes.get("light", {}).get("colours")
    if light is None:
        problems.append("--check gives no light colours")
    else:
        problems += compare_set("", light, reading["light"], page, raw)
        kept = result.get("colours")
        if kept is not None and {n: kept.get(n) for n in NAMES} != {n: light.get(n) for n in NAMES}:
            problems.append("\"colours\" %s is not the light scheme's %s" % (kept, light))
    if "dark" in schemes:
        problems += compare_set("dark: ", schemes["dark"].get("colours", {}), reading["dark"],
                                page, raw)
    elif reading["dark"]["colours"] != reading["light"]["colours"]:
        problems.append("--check gives no dark scheme; the browser's dark reading is %s"
                        % reading["dark"]["colours"])
    return problems


def check_no_colours(program, page, status, result):
    """A page that sets none of the five passes and says so; where --check
    still gives colours, they are the browser's defaults."""
    problems = []
    done = run_check(program, page)
    if "sets no colours" not in done.stdout + done.stderr:
        problems.append("--check does not say \"sets no colours\": %s"
                        % (done.stdout + done.stderr).strip()[:200])
    if status != 0 or done.returncode != 0:
        problems.append("--check ends with %d (JSON) and %d (text), not 0"
                        % (status, done.returncode))
    if "error" in result:
        problems.append("--check: %s" % result["error"])
    return problems


# The stored readings ----------------------------------------------------

def stored_readings():
    try:
        return json.loads(EXPECTED.read_text())
    except (OSError, ValueError):
        return {"pages": {}}


def debian_package():
    try:
        done = subprocess.run(["dpkg-query", "-W", "-f=${Package} ${Version}",
                               "chromium"], capture_output=True, text=True, timeout=10)
    except OSError:
        return None
    return done.stdout.strip() or None


def write_readings(version, readings):
    data = {
        "about": "The five colours that Debian's chromium shows for each page of this folder, "
                 "headless, on a 1280x800 screen: the background behind a paragraph's text, the "
                 "text, and a plain link in it unvisited, visited and active, in the light "
                 "scheme and with prefers-color-scheme: dark. Colours with alpha are composited "
                 "over what is behind them; \"computed\" holds the browser's own values. "
                 "Written by tests/css_oracle/check_pages.py --regenerate.",
        "browser": version,
        "package": debian_package(),
        "pages": {},
    }
    for page in PAGES:
        reading = readings[page.folder]
        entry = {"what": page.what}
        if page.not_computed:
            entry["not_computed"] = page.not_computed
        entry["dark_differs"] = reading["dark"]["colours"] != reading["light"]["colours"]
        entry.update(reading)
        data["pages"][page.folder] = entry
    EXPECTED.write_text(json.dumps(data, indent=2) + "\n")


def stale_readings(stored, readings):
    problems = []
    for folder, reading in readings.items():
        kept = stored["pages"].get(folder)
        for scheme in ("light", "dark"):
            if kept is None or kept.get(scheme, {}).get("colours") != reading[scheme]["colours"]:
                problems.append("%s: the stored %s reading is not what the browser shows now"
                                % (folder, scheme))
    return problems


# Running ----------------------------------------------------------------

def table_problems():
    listed = {page.folder for page in PAGES}
    found = {p.parent.name for p in PAGES_DIR.glob("*/index.html")}
    return ["%s: a page folder that the table does not list" % f for f in sorted(found - listed)] + \
        ["%s: listed, but it has no index.html" % f for f in sorted(listed - found)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("--program", help="the swatchling program to check")
    parser.add_argument("--pages", choices=("attributes", "sheets", "all"), default="all")
    parser.add_argument("--regenerate", action="store_true",
                        help="read every page in the browser and rewrite expected.json")
    options = parser.parse_args(argv)
    started = time.monotonic()

    problems = table_problems()
    if problems:
        print("\n".join(problems))
        return 1
    if browser_colours.find_chromium() is None:
        print("SKIP: chromium is not installed (scripts/bootstrap installs it)")
        return SKIP
    if options.regenerate:
        version, readings = read_browser(PAGES)
        write_readings(version, readings)
        print("%s: %s, %.1f s" % (EXPECTED, version, time.monotonic() - started))
        return 0
    if not options.program:
        parser.error("--program is needed")

    pages = [p for p in PAGES if options.pages == "all"
             or (options.pages == "attributes") == p.attributes]
    outputs = {p.folder: check_json(options.program, p) for p in pages}
    stored = stored_readings()

    # A --check that reads no style sheet yet: say what each page would
    # need, from the stored readings, and wait for it rather than fail.
    sheet_pages = [p for p in pages if not p.attributes]
    if sheet_pages and all("schemes" not in outputs[p.folder][2] for p in pages):
        for page in sheet_pages:
            kept = stored["pages"].get(page.folder, {}).get("light", {}).get("colours")
            result = outputs[page.folder][2]
            said = "error \"%s\"" % result["error"] if "error" in result else "no \"schemes\""
            print("waits: %-26s --check gives %s; the browser shows %s" % (page.folder, said, kept))
        if options.pages == "sheets":
            print("SKIP: --check gives no \"schemes\" in its JSON, so it does not read style "
                  "sheets yet; the pages above wait for it")
            return SKIP
        pages = [p for p in pages if p.attributes]

    version, readings = read_browser(pages)
    failed = 0
    for page in pages:
        status, raw, result = outputs[page.folder]
        found = []
        if page.no_colours:
            found += check_no_colours(options.program, page, status, result)
        if not page.no_colours or result.get("schemes", {}).get("light", {}).get("colours"):
            found += compare_page(page, result, raw, readings[page.folder])
        if found:
            failed += 1
            print("DIFFERS: %s (%s)" % (page.folder, page.what))
            for problem in found:
                print("    " + problem)
        else:
            print("ok: %s" % page.folder)
    stale = stale_readings(stored, readings)
    for problem in stale:
        print("STALE: %s; run tests/css_oracle/check_pages.py --regenerate" % problem)
    if version != stored.get("browser"):
        print("note: the stored readings are from %s, the browser is %s"
              % (stored.get("browser"), version))
    print("%s, %.1f s" % (version, time.monotonic() - started))
    return 1 if failed or stale else 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except browser_colours.BrowserError as error:
        print("FAIL: chromium: %s" % error)
        sys.exit(1)
