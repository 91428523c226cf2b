// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of string `id` of the string table (see resource.h), or an empty
// string for a number the table does not hold.
QString loadString(int id);
