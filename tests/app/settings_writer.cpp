// SPDX-License-Identifier: GPL-3.0-or-later
// Another running copy of the program, as far as the store is concerned:
//   settings_writer FILE SECTION ENTRY VALUE         writes ENTRY = VALUE
//   settings_writer FILE SECTION ENTRY VALUE COUNT   writes ENTRY0 = VALUE,
//                                                    ENTRY1 = VALUE + 1, ...
// one write after another. Exits with 1 when a write fails.
#include "services/settings_store.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 && arguments.size() != 6)
        return 2;
    SettingsStore store(arguments.at(1));
    const int value = arguments.at(4).toInt();
    if (arguments.size() == 5)
        return store.WriteProfileInt(arguments.at(2), arguments.at(3), value) ? 0 : 1;
    const int count = arguments.at(5).toInt();
    for (int i = 0; i < count; ++i) {
        if (!store.WriteProfileInt(
                arguments.at(2), arguments.at(3) + QString::number(i), value + i))
            return 1;
    }
    return 0;
}
