// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/contrast.h"

// The preview's contrast tips and their spoken form in the user's language,
// the ratio in the form of the user's locale ("4,50:1" in German). In English the texts are
// the core's own, and so is the ratio.
ContrastTexts translatedContrastTexts();
