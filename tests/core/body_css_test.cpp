// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_css.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole text of the CSS rules built from a colour set, with upper-case and then
// lower-case digits, so rule order, spacing and the absence of a final line break all count.
TEST(BodyCss, DefaultColours)
{
    EXPECT_EQ(FormatBodyCss(BodyColours {}, false),
        "body { background-color: #CCCCCC; color: #000000; }\n"
        "a:link { color: #0000FF; }\n"
        "a:visited { color: #990099; }\n"
        "a:active { color: #FF0000; }");
}

TEST(BodyCss, LowercaseAndChannelOrder)
{
    BodyColours colours;
    // Red is the low byte, so 0x000A0B0C is written 0c0b0a.
    colours[ColourElement::BGCOLOR] = 0x000A0B0C;
    colours[ColourElement::ALINK] = 0xFFABCDEF; // the high byte never shows
    EXPECT_EQ(FormatBodyCss(colours, true),
        "body { background-color: #0c0b0a; color: #000000; }\n"
        "a:link { color: #0000ff; }\n"
        "a:visited { color: #990099; }\n"
        "a:active { color: #efcdab; }");
}

} // namespace
