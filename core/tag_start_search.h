// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search for where a "<BODY" may begin: a '<' followed by B and O in
// either case. A page may have a '<' every ten bytes (table rows), so a
// search for the '<' alone would stop all the time, and one for "<B" would
// still stop at every <b> and <br>; the three bytes are looked for many
// positions at a time instead. Each way of searching gives the same answer
// for every text: the fastest one that this build and processor allow is
// chosen once, at the first call.

#include <cstddef>
#include <span>

namespace tagsearch {

using Finder = const char *(*)(const char *from, const char *end) noexcept;

// The first p in [from, end) where *p is '<', p[1] is B or b and p[2] is O
// or o, counting the bytes at and beyond end as matching (they are still to
// come): so also a '<' in the last byte, or "<B" in the last two. Null when
// there is none.
const char *findCandidate(const char *from, const char *end) noexcept;

struct Way
{
    const char *name;
    Finder find;
};

// Every way this build has and this processor runs, the plain one first, so
// that the tests and the fuzzer can hold each one against the others.
std::span<const Way> ways() noexcept;

// The same for UTF-16 text, in code units of two bytes in the order given:
// the first unit from from on, at an even distance from it, that is '<' with
// units B and O after it in either case, counting the units cut off by end
// or beyond it as matching. Null when there is none. Where this build and
// processor have no fast way, the answer is from itself, which passes over
// nothing: a caller that goes on converting from there loses nothing but time.
using Utf16Finder = const char *(*)(const char *from, const char *end, bool bigEndian) noexcept;

const char *findUtf16Candidate(const char *from, const char *end, bool bigEndian) noexcept;

struct Utf16Way
{
    const char *name;
    Utf16Finder find;
};

// Every way of the UTF-16 search, the plain one first, as ways() above.
std::span<const Utf16Way> utf16Ways() noexcept;

} // namespace tagsearch
