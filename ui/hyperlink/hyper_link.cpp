// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/hyper_link.h"
