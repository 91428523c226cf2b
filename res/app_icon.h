// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon (icon 128) with every size that res/icons holds, so
// that the title bar, the task bar and the About box each get a sharp picture.
QIcon applicationIcon();
