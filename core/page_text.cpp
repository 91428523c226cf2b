// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_text.h"
