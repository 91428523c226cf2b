// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop portal's PickColor, over the session bus. The interface's
// version is asked first: a desktop without the portal, or with one older
// than PickColor, gives unavailable() instead of the three results. The
// answer comes as the Response signal of a request object, to which the
// picker listens before it calls, so that no answer can come too early.
//
// A portal can take the request and never answer. start() while a request
// is pending closes it and asks again, and only the answer to the newest
// request counts. An answer that is not a Response the portal documents, or
// the portal leaving the bus while a request is pending, ends the pick with
// failed(); the picker can start again after every ending.

#include "ui/main/screen_picker/pick_backend.h"

#include <QDBusConnection>
#include <QString>

class QDBusMessage;
class QDBusServiceWatcher;
class QWidget;

class PortalScreenPicker : public PickBackend
{
    Q_OBJECT

public:
    // window: the window the portal's own dialog is to stand over.
    explicit PortalScreenPicker(QWidget *window, QObject *parent = nullptr);
    // A request still pending is closed, so the portal's dialog goes too.
    ~PortalScreenPicker() override;
    void start() override;
    // True from the call of PickColor until its Response.
    bool isPending() const;

    // "x11:" and the window's number in hexadecimal on X11; on other
    // desktops the empty string, which the portal takes for "no parent".
    static QString parentWindowIdentifier(const QWidget *window);

signals:
    void unavailable();

private slots:
    void onResponse(const QDBusMessage &message);

private:
    enum class State { Idle, AskingVersion, Pending };

    void pick();
    void listen(const QString &path);
    void stopListening();
    void closeRequest();
    void fail();
    void onOwnerChanged(const QString &oldOwner);

    QWidget *m_window;
    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher;
    State m_state = State::Idle;
    QString m_requestPath;
    // Counts the calls; a reply to an earlier one is dropped.
    quint64 m_call = 0;
};
