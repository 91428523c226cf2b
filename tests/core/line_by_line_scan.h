// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tag scan written the plain way, for comparison with the streaming
// scanner: the whole text split into lines (a CR right before the LF is part
// of the line end), each line upper-cased and searched on its own. A tag
// longer than maxLength counts as none.

#include <limits>
#include <string>
#include <string_view>

inline bool lineByLineBodyTag(std::string_view text, std::string &tag,
    std::size_t maxLength = std::numeric_limits<std::size_t>::max())
{
    bool started = false;
    bool done = false;
    std::size_t pos = 0;
    while (!done && pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        std::string line(text.substr(pos, lf == std::string_view::npos ? lf : lf - pos));
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        for (char &c : line) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }

        if (!started) {
            const std::size_t at = line.find("<BODY");
            if (at == std::string::npos)
                continue;
            started = true;
            const std::size_t close = line.find('>', at);
            if (close != std::string::npos) {
                tag = line.substr(at, close - at + 1);
                done = true;
            } else {
                tag = line.substr(at) + ' ';
            }
        } else {
            const std::size_t close = line.find('>');
            if (close != std::string::npos) {
                tag += line.substr(0, close + 1);
                done = true;
            } else {
                tag += line + ' ';
            }
        }
    }
    return done && tag.size() <= maxLength;
}
