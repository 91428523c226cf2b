// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_picker/portal_screen_picker.h"

#include "ui/main/screen_picker/portal_names.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace PortalNames;

namespace {

// Asking for the version is answered at once by a running portal; a portal
// that has to be started by the bus first takes a moment more.
constexpr int kVersionTimeoutMs = 5000;

int channelOf(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

} // namespace

PortalScreenPicker::PortalScreenPicker(QWidget *window, QObject *parent)
    : ScreenPicker(parent)
    , m_window(window)
    , m_bus(QDBusConnection::sessionBus())
{ }

QString PortalScreenPicker::parentWindowIdentifier(const QWidget *window)
{
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
    return QString();
}

void PortalScreenPicker::start()
{
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, this, &PortalScreenPicker::unavailable);
        return;
    }
    QDBusMessage ask
        = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    ask << kScreenshot << kVersion;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kVersionTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError() || reply.value().variant().toUInt() < kFirstPickVersion) {
            emit unavailable();
            return;
        }
        pick();
    });
}

void PortalScreenPicker::listen(const QString &path)
{
    if (!m_requestPath.isEmpty()) {
        m_bus.disconnect(kService, m_requestPath, kRequest, kResponse, this,
            SLOT(onResponse(uint, QVariantMap)));
    }
    m_requestPath = path;
    m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalScreenPicker::pick()
{
    const QString token
        = QStringLiteral("swatchling%1").arg(QRandomGenerator::global()->generate());
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(kRequestPathPrefix + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, kPickColor);
    call << parentWindowIdentifier(m_window) << QVariantMap {{kHandleToken, token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            if (!std::exchange(m_answered, true))
                emit failed();
            return;
        }
        // A portal older than handle_token makes a path of its own.
        if (reply.value().path() != m_requestPath && !m_answered)
            listen(reply.value().path());
    });
}

void PortalScreenPicker::onResponse(uint response, const QVariantMap &results)
{
    if (std::exchange(m_answered, true))
        return;
    m_bus.disconnect(
        kService, m_requestPath, kRequest, kResponse, this, SLOT(onResponse(uint, QVariantMap)));
    switch (response) {
    case 0: {
        double red = -1, green = -1, blue = -1;
        const QVariant colour = results.value(kColour);
        if (colour.canConvert<QDBusArgument>()) {
            const auto argument = colour.value<QDBusArgument>();
            if (argument.currentSignature() == QLatin1String("(ddd)")) {
                argument.beginStructure();
                argument >> red >> green >> blue;
                argument.endStructure();
            }
        }
        if (!(red >= 0 && green >= 0 && blue >= 0)) {
            emit failed();
            return;
        }
        emit picked(QColor(channelOf(red), channelOf(green), channelOf(blue)));
        return;
    }
    case 1:
        emit cancelled();
        return;
    default:
        emit failed();
        return;
    }
}
