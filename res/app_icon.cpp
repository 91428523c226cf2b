// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

#include <array>

namespace {

constexpr std::array kSizes {16, 32, 48, 64, 128, 256};

// QIcon::addFile decodes every picture at once, which costs the start-up
// several milliseconds for sizes that are mostly never shown. This engine
// decodes a size only when somebody asks for it.
class ApplicationIconEngine : public QIconEngine
{
public:
    QIconEngine *clone() const override { return new ApplicationIconEngine; }

    QString key() const override { return QStringLiteral("swatchling-application-icon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes.append(QSize(size, size));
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
        int file = kSizes.back();
        for (int candidate : kSizes) {
            if (candidate >= side) {
                file = candidate;
                break;
            }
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
    static QPixmap load(int size)
    {
        const QString path = QStringLiteral(":/icons/swatchling-%1.png").arg(size);
        QPixmap picture;
        if (!QPixmapCache::find(path, &picture)) {
            picture.load(path);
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
