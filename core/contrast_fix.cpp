// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast_fix.h"

#include "core/contrast.h"
#include "core/oklab.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;

// The lightness line is walked in steps this long, so that a ratio that does
// not rise evenly along it is still met where it first reaches the target.
constexpr double kScanStep = 1.0 / 512;
// The step taken past the exact point while its 8-bit colour falls short.
constexpr double kNudgeStep = 1.0 / 4096;

// The nearest colour on the hue line of origin, towards white or towards
// black, whose 8-bit form reaches the target; none when the end of the line
// does not reach it either.
std::optional<COLORREF> alongHueLine(
    const OkLch &origin, COLORREF against, double target, bool lighter)
{
    const double end = lighter ? 1.0 : 0.0;
    if (ContrastRatio(lighter ? kWhite : kBlack, against) < target)
        return std::nullopt;

    const double otherLuminance = RelativeLuminance(against);
    const auto at = [&origin](double L) {
        return ReduceChromaToGamut(OkLch {L, origin.C, origin.h});
    };
    const auto passes = [&](double L) {
        return ContrastRatioOfLuminances(RelativeLuminance(ToLinearRgb(at(L))), otherLuminance)
            >= target;
    };
    const auto stepTowardsEnd = [&](double L, double step) {
        return lighter ? std::min(end, L + step) : std::max(end, L - step);
    };

    // The first step that passes, then the point between it and the step
    // before, halved down to what a double holds.
    double failing = origin.L;
    double passing = stepTowardsEnd(failing, kScanStep);
    while (!passes(passing)) {
        if (passing == end)
            return std::nullopt;
        failing = passing;
        passing = stepTowardsEnd(passing, kScanStep);
    }
    for (int i = 0; i < 64; ++i) {
        const double middle = (failing + passing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }

    // Rounding to 8 bits may take the colour back below the target.
    COLORREF colour = ToColour(at(passing));
    while (ContrastRatio(colour, against) < target) {
        if (passing == end)
            return std::nullopt;
        passing = stepTowardsEnd(passing, kNudgeStep);
        colour = ToColour(at(passing));
    }
    return colour;
}

} // namespace

ContrastFixResult ContrastFixNeeded(COLORREF colour, COLORREF against, double target)
{
    if (ContrastRatio(colour, against) >= target)
        return ContrastFixResult::AlreadyReached;
    if (ContrastRatio(kBlack, against) < target && ContrastRatio(kWhite, against) < target)
        return ContrastFixResult::Unreachable;
    return ContrastFixResult::Raised;
}

ContrastFix RaiseContrast(COLORREF colour, COLORREF against, double target, bool webSafe)
{
    const ContrastFixResult need = ContrastFixNeeded(colour, against, target);
    if (need != ContrastFixResult::Raised)
        return {need, colour};

    const OkLab origin = ToOkLab(colour);
    COLORREF best = colour;
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](COLORREF candidate) {
        const double distance = OkLabDistance(ToOkLab(candidate), origin);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };

    if (webSafe) {
        for (int r = 0; r <= 255; r += 51) {
            for (int g = 0; g <= 255; g += 51) {
                for (int b = 0; b <= 255; b += 51) {
                    const COLORREF candidate = makeColour(static_cast<std::uint8_t>(r),
                        static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
                    if (ContrastRatio(candidate, against) >= target)
                        consider(candidate);
                }
            }
        }
    } else {
        const OkLch line = ToOkLch(origin);
        for (const bool lighter : {false, true}) {
            if (const std::optional<COLORREF> candidate
                = alongHueLine(line, against, target, lighter))
                consider(*candidate);
        }
    }
    // Black or white reaches the target, so one of the ways found a colour.
    return {ContrastFixResult::Raised, best};
}
