// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/app_icon.h"

#include <QString>

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/swatchling-%1.png").arg(size), QSize(size, size));
    return icon;
}
