// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css_colour.h"

#include "core/ascii.h"
#include "core/decimal_number.h"
#include "core/hsl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Reads one CSS colour from text, and writes colours back as text. parseColour() trims and
// lower-cases the text, then picks a reader by its shape: parseHex() for digits, parseFunction()
// for parentheses, parseName() for the rest. parseFunction() has parseArguments() draw the
// components from an Arguments cursor, then scales them to channels or hands them to FromHsl().
// Each step refuses by returning nothing, and alpha travels beside the colour through a reference
// that counts only when a colour comes back. The public readers differ in the flags they pass:
// anyAlpha and bareHex.
struct NamedColour
{
    // Lower case, as parseName() compares bytes exactly.
    std::string_view name;
    std::uint32_t rgb; // 0xRRGGBB, as written
};

// CSS Color 4, sorted by name for the binary search.
constexpr std::array<NamedColour, 148> kNamedColours {{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};

// Each cast keeps the low byte of the shifted value: 0xFF7F50 gives 255, 127 and 80.
constexpr COLORREF fromWritten(std::uint32_t rgb)
{
    return makeColour(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// CSS counts only these as white space; the ';' of a declaration may follow.
bool isCssBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Text of nothing but blanks ends up empty, which parseColour() then refuses.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isCssBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isCssBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Halves round up, as CSS rounds a channel.
std::uint8_t roundChannel(double value)
{
    // Clamping first keeps the cast in range: 300 becomes 255, and 255.5 floors to 255. 127.5
    // gives 128.
    return std::uint8_t(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

// With anyAlpha, the alpha digits are read past, whatever they say; alpha
// receives them from 0 to 1.
std::optional<COLORREF> parseHex(std::string_view digits, bool anyAlpha, double &alpha)
{
    const std::size_t n = digits.size();
    // Three or four digits are the short forms, six or eight the long ones; the fourth digit or
    // the last pair is the alpha.
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    std::array<std::uint8_t, 8> d {};
    for (std::size_t i = 0; i < n; ++i) {
        // One character at a time, so d holds digit values from 0 to 15, not whole channels.
        if (!ParseHexChannel(digits.substr(i, 1), d[i]))
            return std::nullopt;
    }
    // A short alpha is out of 15 and a long one out of 255: "#0008" gives 8/15, about 0.53, and
    // "#00000080" gives 128/255, about 0.50.
    alpha = n == 4 ? d[3] / 15.0 : n == 8 ? (d[6] * 16 + d[7]) / 255.0 : 1.0;
    if (n <= 4) {
        // An alpha digit of f is fully opaque, so "#abcf" passes even without anyAlpha.
        if (n == 4 && d[3] != 15 && !anyAlpha)
            return std::nullopt;
        // Times 17 doubles the digit: a is 10, and 10 * 17 = 170 = 0xAA.
        return makeColour(
            std::uint8_t(d[0] * 17), std::uint8_t(d[1] * 17), std::uint8_t(d[2] * 17));
    }
    if (n == 8 && (d[6] != 15 || d[7] != 15) && !anyAlpha)
        return std::nullopt;
    // Two digits make a channel: "1a" is 1 * 16 + 10 = 26.
    return makeColour(std::uint8_t(d[0] * 16 + d[1]), std::uint8_t(d[2] * 16 + d[3]),
        std::uint8_t(d[4] * 16 + d[5]));
}

std::optional<COLORREF> parseName(std::string_view name)
{
    // The search needs the table in byte order; a name added out of place could be missed, or hide
    // others.
    const auto it = std::lower_bound(kNamedColours.begin(), kNamedColours.end(), name,
        [](const NamedColour &entry, std::string_view key) { return entry.name < key; });
    // lower_bound() gives the first entry not below name, which may be another one: "blu" lands on
    // "blue".
    if (it == kNamedColours.end() || it->name != name)
        return std::nullopt;
    return fromWritten(it->rgb);
}

// One argument of rgb() or hsl(): a number, a percentage, or for a hue an
// angle, already turned into degrees and counted as a number.
struct Component
{
    double value = 0;
    bool percent = false;
};

// Reads the text of a function's parentheses, which is lower case already.
class Arguments
{
public:
    // Keeps a view only, so the text must outlive this object.
    explicit Arguments(std::string_view text)
        : m_text(text)
    { }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isCssBlank(m_text[m_pos]))
            ++m_pos;
    }
    // Skips blanks even when c is not there; otherwise the position stays, so the caller can go on
    // to try something else.
    bool take(char c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

    // A number as CSS writes one: a sign, digits with an optional fraction,
    // an optional exponent; then '%', a unit (hues only) or nothing.
    std::optional<Component> component(bool angle)
    {
        skipBlanks();
        // Kept so that a sign without digits can be given back.
        const std::size_t start = m_pos;
        bool negative = false;
        // The sign is read here and left out of the range converted below, since std::from_chars
        // accepts no leading '+'.
        if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
            negative = m_text[m_pos++] == '-';
        const std::size_t digitsStart = m_pos;
        std::size_t intDigits = skipDigits();
        std::size_t fracDigits = 0;
        // A point counts only with a digit after it: ".5" is a number, while in "5." the point is
        // left unread and spoils what follows.
        if (m_pos + 1 < m_text.size() && m_text[m_pos] == '.' && isDigit(m_text[m_pos + 1])) {
            ++m_pos;
            fracDigits = skipDigits();
        }
        if (intDigits == 0 && fracDigits == 0) {
            m_pos = start;
            return std::nullopt;
        }
        bool hugeExponent = false;
        bool tinyExponent = false;
        // An 'e' without digits behind it is not an exponent; m_pos stays on it, and it is read as
        // the start of a unit.
        if (m_pos < m_text.size() && m_text[m_pos] == 'e') {
            std::size_t p = m_pos + 1;
            bool expNegative = false;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-'))
                expNegative = m_text[p++] == '-';
            if (p < m_text.size() && isDigit(m_text[p])) {
                m_pos = p;
                skipDigits();
                (expNegative ? tinyExponent : hugeExponent) = true;
            }
        }

        double magnitude = 0;
        const char *first = m_text.data() + digitsStart;
        const char *last = m_text.data() + m_pos;
        const auto [end, error] = ReadDecimalNumber(first, last, magnitude);
        // An extreme number is still a number: 1e400 becomes 1e300, which a colour channel later
        // clamps to 255, and 1e-400 becomes 0.
        if (error == std::errc::result_out_of_range)
            magnitude = tinyExponent || !hugeExponent ? 0.0 : 1e300;
        else if (error != std::errc() || end != last)
            return std::nullopt;
        // The sign is put back here, so "-20" is a valid component; clamping is left to the
        // callers.
        Component result {negative ? -magnitude : magnitude, false};

        // Tested before units, so a hue may come back as a percentage; parseArguments() refuses
        // that.
        if (m_pos < m_text.size() && m_text[m_pos] == '%') {
            ++m_pos;
            result.percent = true;
            return result;
        }
        // Only lower-case letters are looked for, which is enough because parseColour() has
        // lowered the text.
        const std::size_t unitStart = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= 'a' && m_text[m_pos] <= 'z')
            ++m_pos;
        const std::string_view unit = m_text.substr(unitStart, m_pos - unitStart);
        if (unit.empty())
            return result;
        // Outside a hue no unit is allowed, so "10px" is refused.
        if (!angle)
            return std::nullopt;
        if (unit == "deg")
            return result;
        // 400 grad make a full circle of 360 degrees, hence 0.9: "100grad" is 90 degrees.
        if (unit == "grad")
            result.value *= 0.9;
        else if (unit == "rad")
            result.value *= 180.0 / std::numbers::pi;
        else if (unit == "turn")
            result.value *= 360.0;
        else
            return std::nullopt;
        return result;
    }

private:
    std::size_t skipDigits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        return m_pos - start;
    }

    std::string_view m_text;
    // Moves forward only, except where component() gives back a lone sign.
    std::size_t m_pos = 0;
};

// The three components and the alpha of rgb() or hsl(), in either syntax:
// "a, b, c[, alpha]" or "a b c[ / alpha]". With commas, the comma syntax's
// rule holds: rgb() takes numbers throughout or percentages throughout, hsl()
// percentages for the saturation and the lightness.
struct Arguments4
{
    std::array<Component, 3> c;
    double alpha = 1;
};

// The first separator decides the syntax for the rest. Text left over after the last argument
// makes the whole colour invalid.
std::optional<Arguments4> parseArguments(std::string_view text, bool hsl)
{
    Arguments args(text);
    Arguments4 out;
    // Only the first component of hsl() is a hue, so only it may carry an angle unit.
    auto first = args.component(hsl);
    if (!first || (hsl && first->percent))
        return std::nullopt;
    out.c[0] = *first;

    // After this, a comma is required before the third component, or with spaces is refused there:
    // "1 2, 3" fails because component() meets the comma.
    const bool commas = args.take(',');
    for (std::size_t i = 1; i < 3; ++i) {
        if (i == 2 && commas && !args.take(','))
            return std::nullopt;
        auto next = args.component(false);
        if (!next)
            return std::nullopt;
        // For rgb() the others must match the first, so "255, 50%, 0" is refused. The space syntax
        // skips this test and may mix them.
        if (commas && (hsl ? !next->percent : next->percent != out.c[0].percent))
            return std::nullopt;
        out.c[i] = *next;
    }

    // The alpha separator follows the syntax too, so "1, 2, 3 / 0.5" and "1 2 3, 0.5" both leave
    // text over and fail at atEnd().
    if (args.take(commas ? ',' : '/')) {
        auto alpha = args.component(false);
        if (!alpha)
            return std::nullopt;
        // "50%" and "0.5" give the same alpha.
        const double a = alpha->percent ? alpha->value / 100.0 : alpha->value;
        // Clamped, so an alpha above 1 counts as opaque when parseFunction() compares it with 1.
        out.alpha = std::isnan(a) ? 0.0 : std::clamp(a, 0.0, 1.0);
    }
    if (!args.atEnd())
        return std::nullopt;
    return out;
}

// Brings both spellings to the 0 to 255 scale, unclamped: 50% gives 127.5, which roundChannel()
// makes 128.
double rgbChannel(const Component &c)
{
    return c.percent ? c.value * 255.0 / 100.0 : c.value;
}

std::optional<COLORREF> parseFunction(
    std::string_view name, std::string_view inside, bool anyAlpha, double &alpha)
{
    const bool hsl = name == "hsl" || name == "hsla";
    // The name must match exactly: "rgb (0 0 0)" is refused, as its blank is part of the name.
    if (!hsl && name != "rgb" && name != "rgba")
        return std::nullopt;
    const auto args = parseArguments(inside, hsl);
    if (!args || (args->alpha < 1.0 && !anyAlpha))
        return std::nullopt;
    alpha = args->alpha;
    // The hue stays in degrees, while saturation and lightness become fractions. In the space
    // syntax they may lack the '%', and 50 then means the same as 50%.
    if (hsl)
        return FromHsl({args->c[0].value, args->c[1].value / 100.0, args->c[2].value / 100.0});
    return makeColour(roundChannel(rgbChannel(args->c[0])), roundChannel(rgbChannel(args->c[1])),
        roundChannel(rgbChannel(args->c[2])));
}

// The colour that text names; with anyAlpha also one that is not opaque,
// its alpha given apart. Bare digits only with bareHex.
std::optional<COLORREF> parseColour(
    std::string_view text, bool anyAlpha, double &alpha, bool bareHex = true)
{
    // Names and bare digits have no alpha of their own, so this value stands for them.
    alpha = 1.0;
    text = trimmed(text);
    // Trimmed again for blanks before the ';', as in "red ;". Only one goes: "red;;" leaves
    // "red;", which is no name.
    if (!text.empty() && text.back() == ';')
        text = trimmed(text.substr(0, text.size() - 1));
    // The longest colour worth reading is a function with a few blanks; a
    // length limit keeps a pasted page from being copied for nothing.
    if (text.empty() || text.size() > 256)
        return std::nullopt;
    std::string lower(text);
    ascii::makeLower(lower);
    const std::string_view t = lower;

    if (t.front() == '#')
        return parseHex(t.substr(1), anyAlpha, alpha);
    // A failure here is not final, since six letters may be a name: "maroon" is not hexadecimal
    // and goes on to parseName().
    if (t.size() == 6 && bareHex) {
        if (auto bare = parseHex(t, anyAlpha, alpha))
            return bare;
    }
    const std::size_t open = t.find('(');
    if (open == std::string_view::npos) {
        // Without anyAlpha this falls through to parseName(), whose table lacks the word, so it is
        // refused.
        if (anyAlpha && t == "transparent") {
            alpha = 0.0;
            return makeColour(0, 0, 0);
        }
        return parseName(t);
    }
    if (t.back() != ')')
        return std::nullopt;
    // The last character is ')' and so lies after open, which keeps the length from wrapping below
    // zero.
    return parseFunction(
        t.substr(0, open), t.substr(open + 1, t.size() - open - 2), anyAlpha, alpha);
}

} // namespace

std::optional<COLORREF> ParseCssColour(std::string_view text)
{
    double alpha = 1;
    return parseColour(text, false, alpha);
}

// Reads the text twice, strictly and then with anyAlpha; only a colour whose alpha is below 1
// fails the first and passes the second.
bool IsTranslucentCssColour(std::string_view text)
{
    double alpha = 1;
    return !parseColour(text, false, alpha) && parseColour(text, true, alpha);
}

std::optional<CssColourWithAlpha> ParseCssColourWithAlpha(std::string_view text)
{
    double alpha = 1;
    // The last argument turns bareHex off, so "112233" is looked up as a name and refused.
    const auto colour = parseColour(text, true, alpha, false);
    if (!colour)
        return std::nullopt;
    return CssColourWithAlpha {*colour, alpha};
}

std::string FormatCssHex(COLORREF colour)
{
    return "#" + FormatColourValue(colour);
}

std::string FormatCssRgb(COLORREF colour)
{
    return "rgb(" + FormatDecimalChannel(redChannel(colour)) + ", "
        + FormatDecimalChannel(greenChannel(colour)) + ", "
        + FormatDecimalChannel(blueChannel(colour)) + ")";
}

std::string FormatCssHsl(COLORREF colour)
{
    const Hsl hsl = ToHsl(colour);
    // Halves round up, as in roundChannel().
    auto whole = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    // A hue of 359.6 rounds to 360, which the remainder turns into 0.
    const int h = whole(hsl.hue) % 360;
    return "hsl(" + std::to_string(h) + ", " + std::to_string(whole(hsl.saturation * 100.0)) + "%, "
        + std::to_string(whole(hsl.lightness * 100.0)) + "%)";
}
