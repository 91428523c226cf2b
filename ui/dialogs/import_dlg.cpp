// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/import_dlg.h"
