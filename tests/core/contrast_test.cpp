// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the contrast functions from the bare ratio up to the finished tips and spoken sentences.
// Colours go through ContrastRatio, whose unrounded result feeds both the written figure and the
// verdict; the tip and speech functions join these into sentences. A ContrastTexts argument swaps
// the wording and number forms, and the later tests use it to show which parts of a sentence come
// from where. COLORREF literals hold blue in the high colour byte and red in the lowest, so
// 0x00FF0000 is blue.
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;

struct RatioCase
{
    const char *name;
    COLORREF a;
    COLORREF b;
    // The exact text, always with two decimals, even for a whole ratio such as 21.00:1.
    const char *shown;
    ContrastLevel level;
};

// The pairs beside each threshold are on white, written beside the 4.5 of
// AA: the one just below 4.5 is rounded down, never shown as the threshold
// it misses; the verdict takes the unrounded ratio.
const RatioCase kRatioCases[] = {
    {"black on white", kBlack, kWhite, "21.00:1", ContrastLevel::AAA},
    {"white on black is the same", kWhite, kBlack, "21.00:1", ContrastLevel::AAA},
    {"equal colours", 0x00336699, 0x00336699, "1.00:1", ContrastLevel::Fails},
    {"just reaches 7", makeColour(77, 35, 255), kWhite, "7.00:1", ContrastLevel::AAA},
    {"just below 7", makeColour(177, 24, 0), kWhite, "7.00:1", ContrastLevel::AA},
    {"just reaches 4.5", makeColour(236, 20, 0), kWhite, "4.50:1", ContrastLevel::AA},
    {"just below 4.5", makeColour(140, 112, 112), kWhite, "4.49:1", ContrastLevel::AALargeText},
    {"just reaches 3", makeColour(250, 52, 255), kWhite, "3.00:1", ContrastLevel::AALargeText},
    {"just below 3", makeColour(177, 120, 255), kWhite, "2.99:1", ContrastLevel::Fails},
    {"default link on default background", 0x00FF0000, 0x00CCCCCC, "5.35:1", ContrastLevel::AA},
};

TEST(Contrast, RatioAndLevel)
{
    for (const auto &c : kRatioCases) {
        SCOPED_TRACE(c.name);
        const double ratio = ContrastRatio(c.a, c.b);
        EXPECT_EQ(FormatContrastRatio(ratio), c.shown);
        // The level must come from the ratio, not from the text above: the pair just below 7 is
        // written 7.00:1 and still gets only AA.
        EXPECT_EQ(ContrastLevelOf(ratio), c.level);
    }
}

// Written figures beside the least ratio a check needs: a failing one
// rounded down, a passing one to the nearest hundredth.
TEST(Contrast, ShownRatio)
{
    // The same ratio can be shown in two ways: 6.996 passes 4.5 and is rounded to 7.0, but fails
    // 7.0 and is cut to 6.99, so that a failing figure does not read as the threshold.
    const struct
    {
        const char *name;
        double ratio;
        double needed;
        double shown;
    } cases[] = {
        {"failing AA, rounded down", 4.499, 4.5, 4.49},
        {"failing far below, rounded down", 2.176, 4.5, 2.17},
        {"a failing hundredth stays", 4.49, 4.5, 4.49},
        {"the threshold itself", 4.5, 4.5, 4.5},
        {"passing AA, rounded", 5.326, 4.5, 5.33},
        {"passing AA just below 7, rounded", 6.996, 4.5, 7.0},
        {"failing AAA just below 7, rounded down", 6.996, 7.0, 6.99},
        {"passing a link's 3:1, rounded", 3.996, 3.0, 4.0},
        {"the highest", 21.0, 4.5, 21.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The row with 4.49 guards the rounding down: multiplying by 100 in binary can land a hair
        // off a whole number, and a plain floor must not turn that into 4.48.
        EXPECT_DOUBLE_EQ(ShownContrastRatio(c.ratio, c.needed), c.shown);
    }
}

TEST(Contrast, ThresholdsAreInclusive)
{
    // The literals 7.0, 4.5 and 3.0 are exact in binary, so these lines separate "at least" from
    // "more than".
    EXPECT_EQ(ContrastLevelOf(7.0), ContrastLevel::AAA);
    EXPECT_EQ(ContrastLevelOf(4.5), ContrastLevel::AA);
    EXPECT_EQ(ContrastLevelOf(3.0), ContrastLevel::AALargeText);
    EXPECT_EQ(ContrastLevelOf(2.999), ContrastLevel::Fails);
}

TEST(Contrast, LuminanceIgnoresTheHighByte)
{
    // Only the low three bytes hold channels. With the top byte set and the rest zero the colour
    // is still black, luminance 0.
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFF000000), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
}

TEST(Contrast, LineTip)
{
    // The line's colour comes first, the background second. Grey 0xCC has a luminance of about
    // 0.604, so black on it gives 0.654 / 0.05 = 13.08.
    EXPECT_EQ(FormatLineContrastTip(kBlack, 0x00CCCCCC),
        "Contrast with the background: 13.08:1\nNormal text: passes AAA (at least 7:1)");
    EXPECT_EQ(FormatLineContrastTip(0x00CCCCCC, 0x00CCCCCC),
        "Contrast with the background: 1.00:1\nNormal text: fails, also as large text (below 3:1)");
    // A ratio between 3 and 4.5 is the one verdict that takes two lines, one for normal and one
    // for large text.
    EXPECT_EQ(FormatLineContrastTip(makeColour(250, 52, 255), kWhite),
        "Contrast with the background: 3.00:1\n"
        "Normal text: fails (below 4.5:1)\nLarge text: passes AA (at least 3:1)");
}

TEST(Contrast, LinkTipAddsTheContrastWithPlainText)
{
    // The third colour is the plain text. Blue has a luminance of 0.0722, so against black it
    // gives 0.1222 / 0.05 = 2.44, below the 3:1 named in the last line.
    EXPECT_EQ(FormatLinkContrastTip(0x00FF0000, 0x00CCCCCC, kBlack),
        "Contrast with the background: 5.35:1\n"
        "Normal text: passes AA (at least 4.5:1)\n"
        "Contrast with the plain text: 2.44:1\n"
        "(links told apart by colour alone need at least 3:1)");
}

TEST(Contrast, FiguresForSpeech)
{
    EXPECT_EQ(
        FormatLineContrastSpeech(kBlack, 0x00CCCCCC), "13.08 to 1 against the background, AAA");
    EXPECT_EQ(FormatLineContrastSpeech(0x00CCCCCC, 0x00CCCCCC),
        "1.00 to 1 against the background, too low");
    EXPECT_EQ(FormatLineContrastSpeech(makeColour(250, 52, 255), kWhite),
        "3.00 to 1 against the background, AA for large text only");
    EXPECT_EQ(FormatLinkContrastSpeech(0x00FF0000, 0x00CCCCCC, kBlack),
        "5.35 to 1 against the background, AA; 2.44 to 1 against the text, too low");
    // The opposite outcome of the link check: 3.00 against the text counts as enough, because that
    // threshold is inclusive too.
    EXPECT_EQ(FormatLinkContrastSpeech(kWhite, kBlack, makeColour(250, 52, 255)),
        "21.00 to 1 against the background, AAA; 3.00 to 1 against the text, enough");
}

TEST(Contrast, SwatchTip)
{
    EXPECT_EQ(FormatSwatchTip(0x00990099), "#990099\nrgb(153, 0, 153)");
    // Read from the lowest byte up: 0x78, 0x56, 0x34 become 120, 86, 52, and the top byte 0x12 is
    // dropped.
    EXPECT_EQ(FormatSwatchTip(0x12345678), "#785634\nrgb(120, 86, 52)");
}

} // namespace

// The tips as the program gives them in another language: every text from
// the templates, the ratio in the form the program gives.
TEST(Contrast, TipsFromTranslatedTexts)
{
    ContrastTexts texts;
    // The brackets mark where each translated template begins and ends, so a piece of text that
    // bypassed the translation would stand out in the expected strings.
    texts.translateAll([](const std::string &text) { return "[" + text + "]"; });
    // Only measured ratios pass through this function. The 4.5:1 inside the verdict keeps its
    // point, as the expected text shows.
    texts.formatRatio = [](double ratio) {
        std::string shown = FormatContrastRatio(ratio);
        std::replace(shown.begin(), shown.end(), '.', ',');
        return shown;
    };
    EXPECT_EQ(FormatLinkContrastTip(0x00FF0000, 0x00CCCCCC, kBlack, texts),
        "[Contrast with the background: 5,35:1]\n"
        "[Normal text: passes AA (at least 4.5:1)]\n"
        "[Contrast with the plain text: 2,44:1]\n"
        "[(links told apart by colour alone need at least 3:1)]");
    // One pair of brackets spans both verdict lines: they are a single template with a line break
    // inside, not two.
    EXPECT_EQ(FormatLineContrastTip(makeColour(250, 52, 255), kWhite, texts),
        "[Contrast with the background: 3,00:1]\n"
        "[Normal text: fails (below 4.5:1)\nLarge text: passes AA (at least 3:1)]");
}

// The spoken figures from translated texts: the figure in the program's
// form, the verdicts and the glue from the templates.
TEST(Contrast, SpeechFromTranslatedTexts)
{
    ContrastTexts texts;
    texts.translateAll([](const std::string &text) { return "[" + text + "]"; });
    texts.formatFigure = [](double ratio) {
        std::string shown = FormatContrastRatio(ratio);
        // Cuts the trailing ":1", since the spoken template supplies its own "to 1": 5.35:1
        // becomes 5.35, then 5,35.
        shown.resize(shown.size() - 2);
        std::replace(shown.begin(), shown.end(), '.', ',');
        return shown;
    };
    // Nested brackets show the order of assembly: the figure is put into its template first, and
    // that result into the sentence. AA and AAA stand without brackets because they are not
    // translated, unlike "too low" and "enough".
    EXPECT_EQ(FormatLinkContrastSpeech(0x00FF0000, 0x00CCCCCC, kBlack, texts),
        "[[5,35 to 1] against the background, AA]; [[2,44 to 1] against the text, [too low]]");
    EXPECT_EQ(FormatLineContrastSpeech(makeColour(250, 52, 255), kWhite, texts),
        "[[3,00 to 1] against the background, [AA for large text only]]");
    EXPECT_EQ(FormatLinkContrastSpeech(kWhite, kBlack, makeColour(250, 52, 255), texts),
        "[[21,00 to 1] against the background, AAA]; [[3,00 to 1] against the text, "
        "[enough]]");
}

// The thresholds the texts name, written as the ratios are but without
// the decimals they do not have.
TEST(Contrast, ThresholdsAsTheTextsWriteThem)
{
    EXPECT_EQ(FormatContrastThreshold(kContrastAA), "4.5:1");
    EXPECT_EQ(FormatContrastThreshold(kContrastAAA), "7:1");
    EXPECT_EQ(FormatContrastThreshold(kContrastAALargeText), "3:1");
    ContrastTexts texts;
    // Writes thresholds in a form no default text contains, 7 as [70] and 3 as [30], so a
    // threshold fixed in the wording would be caught.
    texts.formatThreshold
        = [](double threshold) { return "[" + std::to_string(int(threshold * 10)) + "]"; };
    // Black on white gives 21:1 and so the AAA sentence with its 7; the link equals the text,
    // which brings in the sentence with the 3.
    const std::string tip = FormatLinkContrastTip(0x000000, 0xFFFFFF, 0x000000, texts);
    EXPECT_NE(tip.find("at least [70])"), std::string::npos) << tip;
    EXPECT_NE(tip.find("need at least [30])"), std::string::npos) << tip;
}
