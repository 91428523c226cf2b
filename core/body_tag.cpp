// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag.h"
