// SPDX-License-Identifier: GPL-3.0-or-later
// The icon pictures are compiled into a static library, where a resource that
// is never referenced can silently drop out of the link: check that every
// size really arrives in the program, as it was drawn, and that a size in
// between is made from them.
#include "res/app_icon.h"
#include "res/app_icon_pixels.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <algorithm>

class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsTheDrawnPicture_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    void everySizeIsTheDrawnPicture()
    {
        QFETCH(int, size);
        const QIcon icon = applicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        const QImage drawn(QStringLiteral(":/icons/swatchling-%1.png").arg(size));
        QVERIFY(!drawn.isNull());
        // A pixmap holds premultiplied pixels: compare in that form.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void sizeInBetweenIsScaled_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("delivered");
        QTest::newRow("the About box's 30 px") << QSize(30, 30) << QSize(30, 30);
        QTest::newRow("larger than every picture") << QSize(512, 512) << QSize(512, 512);
        QTest::newRow("a wide box gets a square") << QSize(40, 24) << QSize(24, 24);
    }

    void sizeInBetweenIsScaled()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, delivered);
        const QImage image = applicationIcon().pixmap(requested, 1.0).toImage();
        QCOMPARE(image.size(), delivered);
        // The corner stays (all but) transparent and the middle is the
        // opaque tile.
        QVERIFY(qAlpha(image.pixel(0, 0)) < 16);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }

    // What the main window hands the window manager: the drawn sizes up to
    // 128 px, and a larger request still answered, from the 128 px picture.
    void windowIconStopsAt128()
    {
        const QIcon icon = applicationWindowIcon();
        QCOMPARE(icon.availableSizes(),
            (QList<QSize> {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
        QCOMPARE(large.size(), QSize(256, 256));
        const QImage drawn(QStringLiteral(":/icons/swatchling-128.png"));
        QCOMPARE(large.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            QPixmap::fromImage(drawn)
                .scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The window icon is put together from the pixels decoded at build time
    // (checked against the files above), so showing the window decodes no
    // picture: every size it offers is among them.
    void windowIconSizesAreBuiltIn()
    {
        const IconPixels *end = kIconPixels + kIconPixelsCount;
        for (const QSize &size : applicationWindowIcon().availableSizes()) {
            QVERIFY2(std::any_of(kIconPixels, end,
                         [&size](const IconPixels &built) { return built.size == size.width(); }),
                qPrintable(QStringLiteral("%1 px").arg(size.width())));
        }
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
