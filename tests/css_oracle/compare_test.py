#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comparison of --check's JSON with the browser's readings, on the
stored readings and made-up answers: no browser, no program. It shows that
a wrong answer is caught before a real --check ever gives one."""

import copy
import json
import sys
import unittest

sys.dont_write_bytecode = True
import check_pages  # noqa: E402

STORED = json.loads(check_pages.EXPECTED.read_text())
PAGES = {page.folder: page for page in check_pages.PAGES}


def answer(folder, scheme_form=True):
    """What a right --check would print for the page, from the readings."""
    entry = STORED["pages"][folder]

    def colours(scheme):
        found = dict(entry[scheme]["colours"])
        for name in entry.get("not_computed", {}):
            del found[name]
        return found

    result = {"file": "/pages/%s/index.html" % folder, "colours": colours("light")}
    if scheme_form:
        result["schemes"] = {"light": {"colours": colours("light")}}
        if entry["dark_differs"]:
            result["schemes"]["dark"] = {"colours": colours("dark")}
        if entry.get("not_computed"):
            result["notes"] = ["%s: %s is not computed" % item
                               for item in entry["not_computed"].items()]
    return result


def problems(folder, result):
    raw = json.dumps(result)
    return check_pages.compare_page(PAGES[folder], result, raw, STORED["pages"][folder])


def changed(folder, change, scheme_form=True):
    result = copy.deepcopy(answer(folder, scheme_form))
    change(result)
    return result


def set_colour(scheme, name, value):
    def change(result):
        result["schemes"][scheme]["colours"][name] = value
        if scheme == "light":
            result["colours"][name] = value
    return change


class CompareTest(unittest.TestCase):
    def test_the_right_answer_passes_on_every_page(self):
        for folder in PAGES:
            if PAGES[folder].no_colours:
                continue
            with self.subTest(folder):
                self.assertEqual(problems(folder, answer(folder)), [])

    def test_wrong_answers_are_caught(self):
        # page | what --check gets wrong | a text the report must hold
        cases = [
            ("dark-order", set_colour("dark", "ALINK", "#FF8A80"),
             "dark: ALINK: --check #FF8A80, browser #80CBC4"),
            ("link-beats-later-a", set_colour("light", "LINK", "#FF00FF"),
             "LINK: --check #FF00FF, browser #1A0DAB"),
            ("style-element", set_colour("light", "TEXT", "#2B2B2C"),
             "TEXT: --check #2B2B2C, browser #2B2B2B"),
            ("translucent", set_colour("light", "TEXT", "#28262D"),
             "TEXT: --check #28262D, browser #26262D"),
            ("dark-property", lambda r: r["schemes"].pop("dark"),
             "--check gives no dark scheme"),
            ("oklch", set_colour("light", "TEXT", "#333333"),
             "TEXT: --check gives #333333; it should name oklch() as not computed"),
            ("color-mix", lambda r: r.pop("notes"),
             "LINK: --check names no reason with color-mix()"),
            ("import", lambda r: r["colours"].update(BGCOLOR="#000000"),
             "is not the light scheme's"),
            ("import", lambda r: r.clear() or r.update(error="no-colours"),
             "--check: no-colours"),
            ("dark-meta", lambda r: r.pop("schemes"), "--check gives no \"schemes\""),
        ]
        for folder, change, expected in cases:
            with self.subTest(folder=folder, expected=expected):
                found = problems(folder, changed(folder, change))
                self.assertTrue(any(expected in p for p in found), found)

    def test_what_may_differ(self):
        # page | an answer that still agrees with the browser
        cases = [
            # A blend rounded the other way.
            ("translucent", set_colour("light", "TEXT", "#27262D")),
            # No dark scheme where the browser's dark reading is the light one.
            ("style-element", lambda r: r["schemes"].pop("dark", None)),
            # A dark scheme that repeats the light one.
            ("style-element",
             lambda r: r["schemes"].update(dark=copy.deepcopy(r["schemes"]["light"]))),
            ("alternate-sheet", set_colour("light", "LINK", "#00639a")),
        ]
        for folder, change in cases:
            with self.subTest(folder=folder):
                self.assertEqual(problems(folder, changed(folder, change)), [])

    def test_attribute_pages_before_schemes_compare_what_the_tag_sets(self):
        def window_defaults(result):
            result["colours"].update(LINK="#0000FF", VLINK="#990099", ALINK="#FF0000")
            result["defaults"] = ["LINK", "VLINK", "ALINK"]

        self.assertEqual(problems("attributes-partial",
                                  changed("attributes-partial", window_defaults, False)), [])

        def wrong_text(result):
            window_defaults(result)
            result["colours"]["TEXT"] = "#DDDDDD"

        self.assertEqual(problems("attributes-partial",
                                  changed("attributes-partial", wrong_text, False)),
                         ["TEXT: --check #DDDDDD, browser #EEEEEE"])


if __name__ == "__main__":
    unittest.main()
