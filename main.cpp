// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picker_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return CPickerApp().InitInstance(QCoreApplication::arguments());
}
