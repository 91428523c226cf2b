// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder for start-up.
#include "app/picker_app.h"

int CPickerApp::InitInstance(const QStringList &)
{
    return 0;
}
