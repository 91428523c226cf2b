// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/app_icon.h"

#include "res/app_icon_pixels.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

#include <array>
#include <cstddef>

namespace {

constexpr std::array kSizes {16, 32, 48, 64, 128, 256};
constexpr int kLargestKept = 64;

// QIcon::addFile decodes every picture at once, which costs the start-up
// several milliseconds for sizes that are mostly never shown. This engine
// decodes a size only when somebody asks for it.
class ApplicationIconEngine : public QIconEngine
{
public:
    // Offers the pictures up to `largest` pixels; larger sizes are still
    // made, scaled from the largest offered.
    explicit ApplicationIconEngine(int largest = kSizes.back())
        : m_largest(largest)
    { }

    QIconEngine *clone() const override { return new ApplicationIconEngine(m_largest); }

    QString key() const override { return QStringLiteral("swatchling-application-icon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes) {
            if (size <= m_largest)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    // The pictures are square: the largest square that fits.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State state) override
    {
        const int side = actualSize(size, QIcon::Normal, state).width();
        if (side <= 0)
            return {};
        // The smallest picture that is at least as large, else the largest;
        // drawn pictures are used as they are, others scaled from it.
        int file = kSizes.front();
        for (int candidate : kSizes) {
            if (candidate > m_largest)
                break;
            file = candidate;
            if (candidate >= side)
                break;
        }
        QPixmap picture = load(file);
        if (file != side)
            picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft()
                                    + QPoint((rect.width() - shown.width()) / 2,
                                        (rect.height() - shown.height()) / 2),
                                shown),
            picture);
    }

private:
    int m_largest;

    // The picture as the PNG reader gives it: from the pixels decoded at
    // build time where there are some, else from the file.
    static QImage decoded(int size, const QString &path)
    {
        for (std::size_t i = 0; i < kIconPixelsCount; ++i) {
            const IconPixels &built = kIconPixels[i];
            if (built.size == size) {
                return QImage(built.bits, size, size, built.bytesPerLine,
                    static_cast<QImage::Format>(built.format));
            }
        }
        // Named as PNG and never guessed: Qt's own PNG reader does it,
        // where a guess would first load every image format plugin (and
        // libjpeg, libQt6Svg) to ask each whether it knows the file.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

    static QPixmap load(int size)
    {
        const QString path = QStringLiteral(":/icons/swatchling-%1.png").arg(size);
        QPixmap picture;
        if (!QPixmapCache::find(path, &picture)) {
            picture = QPixmap::fromImage(decoded(size, path));
            // The small pictures are drawn again and again (title bar, task
            // bar, About box); the large ones are asked for once, when the
            // window hands the window manager every size, and kept by it.
            if (size <= kLargestKept)
                QPixmapCache::insert(path, picture);
        }
        return picture;
    }
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new ApplicationIconEngine);
}

QIcon applicationWindowIcon()
{
    return QIcon(new ApplicationIconEngine(kLargestWindowIcon));
}
