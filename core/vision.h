// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The preview as people with a colour-vision deficiency see it: dichromats
// after Machado, Oliveira and Fernandes (2009) at full severity, and the
// total absence of colour vision as a grey of the same luminance.

#include "core/colour.h"

#include <string_view>

// In the order of the "Vision" setting and of the options dialog's list.
enum class Vision : int {
    Normal = 0,
    Protanopia = 1, // no red (long-wave) cones
    Deuteranopia = 2, // no green (middle-wave) cones
    Tritanopia = 3, // no blue (short-wave) cones
    Achromatopsia = 4, // no colour at all
};

inline constexpr int kVisionCount = 5;

// A stored "Vision" value: 0..4 as above, anything else is normal vision.
Vision VisionFromSetting(int value);

// "protanopia", "deuteranopia", "tritanopia", "achromatopsia"; empty for
// normal vision. The program shows them translated in kVisionNameContext.
std::string_view VisionName(Vision vision);
inline constexpr const char *kVisionNameContext = "Vision";

// The colour as seen with the deficiency. The three dichromat matrices work
// on linear light, whose result is clamped to 0..1, encoded and rounded;
// achromatopsia gives the grey whose WCAG relative luminance is the
// colour's. Normal vision returns the colour without bits 24 to 31.
COLORREF SimulateVision(COLORREF colour, Vision vision);
