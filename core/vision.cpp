// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vision.h"

#include "core/contrast.h"
#include "core/core_translate.h"
#include "core/srgb.h"

#include <array>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of the paper's tables, rows giving linear red, green, blue.
constexpr Matrix kProtanopia {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
// Each row adds up to 1 within rounding, here and in the other two matrices, so a grey stays a
// grey. The first row gives 0.367322 + 0.860646 - 0.227968 = 1.000000; a changed coefficient must
// keep that sum.
constexpr Matrix kDeuteranopia {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

COLORREF applyMatrix(COLORREF colour, const Matrix &m)
{
    const LinearRgb in = ToLinearRgb(colour);
    // Row i is the dot product giving output channel i. Results can leave 0..1: under kProtanopia
    // full blue alone gives red -0.204868, and full green gives red 1.052583.
    const auto row
        = [&](std::size_t i) { return m[i][0] * in.r + m[i][1] * in.g + m[i][2] * in.b; };
    return ToColour(LinearRgb {row(0), row(1), row(2)});
}

} // namespace

Vision VisionFromSetting(int value)
{
    // The range is tested before the cast, so 4 becomes Achromatopsia while -1 and 5 both become
    // Normal.
    return value >= 0 && value < kVisionCount ? static_cast<Vision>(value) : Vision::Normal;
}

std::string_view VisionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return CORE_TRANSLATE_NOOP("Vision", "protanopia");
    case Vision::Deuteranopia:
        return CORE_TRANSLATE_NOOP("Vision", "deuteranopia");
    case Vision::Tritanopia:
        return CORE_TRANSLATE_NOOP("Vision", "tritanopia");
    case Vision::Achromatopsia:
        return CORE_TRANSLATE_NOOP("Vision", "achromatopsia");
    case Vision::Normal:
        break;
    }
    // A default string_view has a null data(), so test empty() before using the result as a C
    // string.
    return {};
}

COLORREF SimulateVision(COLORREF colour, Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return applyMatrix(colour, kProtanopia);
    case Vision::Deuteranopia:
        return applyMatrix(colour, kDeuteranopia);
    case Vision::Tritanopia:
        return applyMatrix(colour, kTritanopia);
    case Vision::Achromatopsia: {
        // A grey's luminance is its linear level, the three weights adding
        // up to 1: the level is the luminance, encoded.
        const std::uint8_t level = LinearToSrgb(RelativeLuminance(colour));
        return makeColour(level, level, level);
    }
    case Vision::Normal:
        break;
    }
    // Masking alone does the work for normal vision: 0x7F010203 becomes 0x00010203.
    return colour & 0x00FFFFFF;
}
