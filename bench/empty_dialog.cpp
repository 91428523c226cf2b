// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put a dialog on the screen. It has the main window's client size,
// so that both fill the same number of pixels. With first_paint_exit.cpp it
// ends after its first frame, as the benchmark's copy of swatchling does.
//
// With --label the dialog also shows one line of text, which brings up the
// font system that an empty dialog never needs: the difference says how much
// of a window's start-up that alone costs.

#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(360, 466);
    if (QCoreApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Swatchling"), &dialog);
    dialog.exec();
    return 0;
}
