// SPDX-License-Identifier: GPL-3.0-or-later
// For any two colours (high bytes included), either target and either mode:
// Raise contrast answers as ContrastFixNeeded() says, a raised colour
// reaches the target, is web-safe in web-safe mode and has no high byte;
// every simulated colour has none either, and a grey stays a grey.

#include "core/contrast.h"
#include "core/contrast_fix.h"
#include "core/vision.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t bytes[9] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const auto colourAt = [&bytes](int i) {
        return COLORREF(bytes[i]) | COLORREF(bytes[i + 1]) << 8 | COLORREF(bytes[i + 2]) << 16
            | COLORREF(bytes[i + 3]) << 24;
    };
    const COLORREF colour = colourAt(0);
    const COLORREF against = colourAt(4);
    const double target = (bytes[8] & 1) ? kContrastAAA : kContrastAA;
    const bool webSafe = (bytes[8] & 2) != 0;

    const ContrastFix fix = RaiseContrast(colour, against, target, webSafe);
    FUZZ_CHECK(fix.result == ContrastFixNeeded(colour, against, target));
    FUZZ_CHECK((fix.result == ContrastFixResult::AlreadyReached)
        == (ContrastRatio(colour, against) >= target));
    if (fix.result == ContrastFixResult::Raised) {
        FUZZ_CHECK(ContrastRatio(fix.colour, against) >= target);
        FUZZ_CHECK((fix.colour & 0xFF000000) == 0);
        if (webSafe) {
            COLORREF snapped = fix.colour;
            SnapColour(snapped);
            FUZZ_CHECK(snapped == fix.colour);
        }
    } else {
        FUZZ_CHECK(fix.colour == colour);
    }

    const std::uint8_t level = bytes[0];
    for (int v = 0; v < kVisionCount; ++v) {
        FUZZ_CHECK((SimulateVision(colour, Vision(v)) & 0xFF000000) == 0);
        const COLORREF grey = SimulateVision(makeColour(level, level, level), Vision(v));
        FUZZ_CHECK(
            redChannel(grey) == greenChannel(grey) && greenChannel(grey) == blueChannel(grey));
    }
    return 0;
}
