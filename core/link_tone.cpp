// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link_tone.h"

#include "core/contrast.h"
#include "core/hsl.h"

#include <algorithm>
#include <cmath>

namespace {

// Picks a readable tone for a link: a colour is returned unchanged on a light background or when
// its contrast suffices, otherwise its lightness is raised step by step.
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;

} // namespace

bool IsDarkBackground(COLORREF background) noexcept
{
    return ContrastRatio(background, kWhite) > ContrastRatio(background, kBlack);
}

COLORREF LinkToneOn(COLORREF colour, COLORREF background) noexcept
{
    colour &= 0x00FFFFFF;
    if (!IsDarkBackground(background) || ContrastRatio(colour, background) >= kReadableContrast)
        return colour;
    // The search starts at the next whole percent: a lightness of 0.404 tries 0.41 first.
    Hsl tone = ToHsl(colour);
    // On a dark background every lighter tone stands out more.
    for (int percent = static_cast<int>(std::floor(tone.lightness * 100)) + 1; percent < 100;
         ++percent) {
        tone.lightness = percent / 100.0;
        const COLORREF lighter = FromHsl(tone);
        if (ContrastRatio(lighter, background) >= kReadableContrast)
            return lighter;
    }
    // By the WCAG formula the ratios of white and black multiply to 21, so white exceeds 4.58 on a
    // dark background.
    return kWhite;
}
