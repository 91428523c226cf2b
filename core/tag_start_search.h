// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search for where a "<BODY" may begin: a '<' followed by B or b. A page
// may have a '<' every ten bytes (table rows), so a search for the '<' alone
// would stop all the time; the pair is looked for many bytes at a time
// instead. Each way of searching gives the same answer for every text: the
// fastest one that this build and processor allow is chosen once, at the
// first call.

#include <cstddef>
#include <span>

namespace tagsearch {

using Finder = const char *(*)(const char *from, const char *end) noexcept;

// The first p in [from, end) where *p is '<' and p[1] is 'B' or 'b', or
// where *p is a '<' in the last byte, whose next byte is still to come.
// Null when there is none.
const char *findCandidate(const char *from, const char *end) noexcept;

struct Way
{
    const char *name;
    Finder find;
};

// Every way this build has and this processor runs, the plain one first, so
// that the tests and the fuzzer can hold each one against the others.
std::span<const Way> ways() noexcept;

} // namespace tagsearch
