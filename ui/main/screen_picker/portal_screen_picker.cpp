// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_picker/portal_screen_picker.h"

#include "ui/main/screen_picker/portal_names.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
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

// Clamped before scaling, so that the result stays within 0 to 255: 0.5 gives 127.5, rounded to
// 128, and 1.2 gives 255.
int channelOf(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

// The colour of a Response of 0: three fractions, none missing.
std::optional<QColor> colourOf(const QVariantMap &results)
{
    const QVariant colour = results.value(kColour);
    // A structure inside a variant map arrives still packed as a QDBusArgument; it has to be
    // unpacked by hand, and only after its signature is known to be three doubles.
    if (!colour.canConvert<QDBusArgument>())
        return std::nullopt;
    const auto argument = colour.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = -1, green = -1, blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // Written as a negation so that a NaN, for which each comparison is false, is turned down
    // along with negative values. Values above 1 pass and are clamped by channelOf().
    if (!(red >= 0 && green >= 0 && blue >= 0))
        return std::nullopt;
    return QColor(channelOf(red), channelOf(green), channelOf(blue));
}

} // namespace

PortalScreenPicker::PortalScreenPicker(QWidget *window, QObject *parent)
    : PickBackend(parent)
    , m_window(window)
    , m_bus(QDBusConnection::sessionBus())
    , m_watcher(
          new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &oldOwner, const QString &) {
            onOwnerChanged(oldOwner);
        });
}

PortalScreenPicker::~PortalScreenPicker()
{
    // Without this the desktop could go on asking for a colour that nobody is waiting for. No
    // signal is emitted.
    if (m_state == State::Pending)
        closeRequest();
}

QString PortalScreenPicker::parentWindowIdentifier(const QWidget *window)
{
    // The window id in hexadecimal, so that id 255 gives "x11:ff". It is taken from the top-level
    // window, as the widget may be a child. Without a window, or on another platform, the
    // identifier is empty.
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
    return QString();
}

bool PortalScreenPicker::isPending() const
{
    return m_state == State::Pending;
}

void PortalScreenPicker::start()
{
    if (!m_bus.isConnected()) {
        // Through the event loop, so that start() has returned before unavailable() is emitted.
        // The state stays Idle.
        QTimer::singleShot(0, this, &PortalScreenPicker::unavailable);
        return;
    }
    switch (m_state) {
    case State::AskingVersion:
        return; // the pick follows the answer
    case State::Pending:
        // A second start replaces the request: the old one is closed without a signal, and pick()
        // makes a new one with its own token. The version is already known to be good enough.
        closeRequest();
        pick();
        return;
    case State::Idle:
        break;
    }
    m_state = State::AskingVersion;
    // Each call, here and in pick(), takes a new number, and its handler keeps a copy. An answer
    // whose number is no longer the latest is dropped.
    const quint64 call = ++m_call;
    QDBusMessage ask
        = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    ask << kScreenshot << kVersion;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kVersionTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, call](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            if (call != m_call || m_state != State::AskingVersion)
                return;
            const QDBusPendingReply<QDBusVariant> reply = *w;
            // An error, which includes running out of time, is tested first, as the reply then
            // holds no value. Version 1 leads to unavailable(), version 2 to pick().
            if (reply.isError() || reply.value().variant().toUInt() < kFirstPickVersion) {
                m_state = State::Idle;
                emit unavailable();
                return;
            }
            pick();
        });
}

void PortalScreenPicker::listen(const QString &path)
{
    // One path at most is listened to, so the former one is let go before m_requestPath is
    // overwritten.
    stopListening();
    m_requestPath = path;
    // Any signature: a Response the portal does not document ends the pick
    // instead of being passed over.
    m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(onResponse(QDBusMessage)));
}

void PortalScreenPicker::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(
        kService, m_requestPath, kRequest, kResponse, this, SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
}

// Drops the request without emitting anything; the caller decides what follows. The Close call
// needs the path, so it is sent before stopListening() clears it.
void PortalScreenPicker::closeRequest()
{
    if (!m_requestPath.isEmpty()) {
        // No answer is awaited: the request is dropped either way.
        m_bus.send(QDBusMessage::createMethodCall(kService, m_requestPath, kRequest, kClose));
    }
    stopListening();
    m_state = State::Idle;
}

void PortalScreenPicker::fail()
{
    // Back to Idle before the signal, so that a slot of failed() may call start() again at once.
    stopListening();
    m_state = State::Idle;
    emit failed(couldNotPick());
}

void PortalScreenPicker::pick()
{
    m_state = State::Pending;
    const quint64 call = ++m_call;
    const QString token
        = QStringLiteral("swatchling%1").arg(QRandomGenerator::global()->generate());
    // The unique name loses its leading colon and its dots: ":1.42" becomes "1_42", and the path
    // ends in "1_42/" and the token.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // Before the call is sent, since the Response may come ahead of the call's own reply and would
    // be lost if listening began only then.
    listen(kRequestPathPrefix + sender + QLatin1Char('/') + token);

    QDBusMessage request = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, kPickColor);
    request << parentWindowIdentifier(m_window) << QVariantMap {{kHandleToken, token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, call](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            // The Response may already have ended this pick, or a second start replaced it; the
            // late reply must then neither fail the pick nor start listening again.
            if (call != m_call || m_state != State::Pending)
                return;
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (reply.isError()) {
                fail();
                return;
            }
            // A portal older than handle_token makes a path of its own.
            if (reply.value().path() != m_requestPath)
                listen(reply.value().path());
        });
}

void PortalScreenPicker::onResponse(const QDBusMessage &message)
{
    // A closed request may still answer; only the newest one counts.
    if (m_state != State::Pending || message.path() != m_requestPath)
        return;
    // The pick is over whatever the answer holds, so listening stops and the state is Idle before
    // any of the signals goes out.
    stopListening();
    m_state = State::Idle;
    const QList<QVariant> arguments = message.arguments();
    // Checked before the arguments are read: the code below relies on there being a number and a
    // map.
    if (message.signature() != kResponseSignature || arguments.size() != 2) {
        emit failed(couldNotPick());
        return;
    }
    // 0 carries the colour, 1 means the user cancelled, and any other number counts as a failure.
    // A 0 without a usable colour fails too, so each case emits exactly one signal.
    switch (arguments[0].toUInt()) {
    case 0:
        if (const std::optional<QColor> colour = colourOf(qdbus_cast<QVariantMap>(arguments[1]))) {
            emit picked(*colour);
        } else {
            emit failed(couldNotPick());
        }
        return;
    case 1:
        emit cancelled();
        return;
    default:
        emit failed(couldNotPick());
        return;
    }
}

void PortalScreenPicker::onOwnerChanged(const QString &oldOwner)
{
    // The portal took the request with it; its name coming onto the bus
    // for the first time, started by the call, is no loss.
    if (m_state == State::Pending && !oldOwner.isEmpty())
        fail();
}
