// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vision.h"

#include "core/contrast.h"

#include <gtest/gtest.h>

namespace {

// A colour as it is written, #RRGGBB, to the COLORREF that holds it.
constexpr COLORREF written(std::uint32_t rrggbb)
{
    // Each cast keeps only the low eight bits of the shifted value: 0x2E8B57 gives 0x2E, 0x8B and
    // 0x57. Going through makeColour matters because COLORREF holds red in the low byte, the
    // reverse of the written order.
    return makeColour(static_cast<std::uint8_t>(rrggbb >> 16),
        static_cast<std::uint8_t>(rrggbb >> 8), static_cast<std::uint8_t>(rrggbb));
}

// The figures are kept as they are written in a page. They must pass through written() before they
// are compared with a COLORREF, or red and blue would change places.
struct VisionCase
{
    const char *name;
    std::uint32_t colour; // #RRGGBB
    std::uint32_t protanopia, deuteranopia, tritanopia, achromatopsia;
};

// Computed apart from this code by tests/core/data/vision_figures.py.
const VisionCase kVisionCases[] = {
    {"black", 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
    {"white", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {"a grey stays itself", 0xCCCCCC, 0xCCCCCC, 0xCCCCCC, 0xCCCCCC, 0xCCCCCC},
    {"the default link", 0x0000FF, 0x0059FF, 0x003DFB, 0x006B96, 0x4C4C4C},
    {"the default visited link", 0x990099, 0x004A9C, 0x3B5B96, 0x9E2958, 0x555555},
    {"the default active link", 0xFF0000, 0x6D5F00, 0xA39000, 0xFF000F, 0x7F7F7F},
    {"green", 0x00FF00, 0xFFE500, 0xEFD63A, 0x00F7D9, 0xDCDCDC},
    {"yellow", 0xFFFF00, 0xFFF400, 0xFFFA31, 0xFFEED9, 0xF7F7F7},
    {"cyan", 0x00FFFF, 0xEDF2FF, 0xD0DDFF, 0x00FFFE, 0xE5E5E5},
    {"magenta", 0xFF00FF, 0x007FFF, 0x689BFA, 0xFF4A97, 0x919191},
    {"steel blue", 0x336699, 0x50699B, 0x425F98, 0x007278, 0x636363},
    {"orange", 0xFF8000, 0xA69100, 0xC4AE00, 0xFF626D, 0xA3A3A3},
    {"sea green", 0x2E8B57, 0x8B8054, 0x7F775A, 0x008A7E, 0x7B7B7B},
    {"the linear part of the curve", 0x010203, 0x020203, 0x010203, 0x010202, 0x020202},
};

TEST(Vision, SimulatedColours)
{
    for (const VisionCase &c : kVisionCases) {
        SCOPED_TRACE(c.name);
        const COLORREF colour = written(c.colour);
        EXPECT_EQ(SimulateVision(colour, Vision::Normal), colour);
        EXPECT_EQ(SimulateVision(colour, Vision::Protanopia), written(c.protanopia));
        EXPECT_EQ(SimulateVision(colour, Vision::Deuteranopia), written(c.deuteranopia));
        EXPECT_EQ(SimulateVision(colour, Vision::Tritanopia), written(c.tritanopia));
        EXPECT_EQ(SimulateVision(colour, Vision::Achromatopsia), written(c.achromatopsia));
    }
}

// The grey keeps the luminance, which a grey of the luminance's level would
// not: #FF0000 has luminance 0.2126, and grey 0x36 (0.2126 * 255) is far
// darker than the #7F7F7F of the table.
TEST(Vision, AchromatopsiaKeepsTheContrast)
{
    for (const COLORREF colour : {written(0xFF0000), written(0x0000FF), written(0x2E8B57)}) {
        SCOPED_TRACE(FormatColourValue(colour));
        const COLORREF grey = SimulateVision(colour, Vision::Achromatopsia);
        // A grey has only 256 levels, so it can seldom meet the luminance exactly: #7F7F7F has
        // about 0.2122 where #FF0000 has 0.2126. The tolerance leaves room for rounding to the
        // nearest level.
        EXPECT_NEAR(RelativeLuminance(grey), RelativeLuminance(colour), 0.005);
    }
}

TEST(Vision, HighByteIsIgnored)
{
    // The colour here is red, 0xFF in the low byte, with the unused top byte filled too. Even
    // normal vision must clear that byte, and the simulations must give the same results as for
    // plain red in the table.
    EXPECT_EQ(SimulateVision(0xFF0000FF, Vision::Normal), 0x000000FFu);
    EXPECT_EQ(SimulateVision(0xFF0000FF, Vision::Protanopia), written(0x6D5F00));
    EXPECT_EQ(SimulateVision(0xFF0000FF, Vision::Achromatopsia), written(0x7F7F7F));
}

TEST(Vision, Setting)
{
    // The numbers are what a stored setting holds, so renumbering the enumerators would make an
    // existing setting select another vision. A number outside 0 to 4, negative ones included,
    // falls back to normal vision.
    const std::pair<int, Vision> cases[] = {
        {0, Vision::Normal},
        {1, Vision::Protanopia},
        {2, Vision::Deuteranopia},
        {3, Vision::Tritanopia},
        {4, Vision::Achromatopsia},
        {5, Vision::Normal},
        {-1, Vision::Normal},
        {0x7FFFFFFF, Vision::Normal},
    };
    for (const auto &[stored, vision] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(VisionFromSetting(stored), vision);
    }
}

TEST(Vision, Names)
{
    EXPECT_EQ(VisionName(Vision::Normal), "");
    // The names are compared exactly, small letters included.
    EXPECT_EQ(VisionName(Vision::Protanopia), "protanopia");
    EXPECT_EQ(VisionName(Vision::Deuteranopia), "deuteranopia");
    EXPECT_EQ(VisionName(Vision::Tritanopia), "tritanopia");
    EXPECT_EQ(VisionName(Vision::Achromatopsia), "achromatopsia");
}

} // namespace
