// SPDX-License-Identifier: GPL-3.0-or-later
// The icon pictures are compiled into a static library, where a resource that
// is never referenced can silently drop out of the link: check that every
// size really arrives in the program.
#include "res/app_icon.h"

#include <QImage>
#include <QTest>

class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsBuiltIn_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    void everySizeIsBuiltIn()
    {
        QFETCH(int, size);
        const QIcon icon = applicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The corner is transparent and the middle is the opaque tile.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
