// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop portal's PickColor, over the session bus. The interface's
// version is asked first: a desktop without the portal, or with one older
// than PickColor, gives unavailable() instead of the three results. The
// answer comes as the Response signal of a request object, to which the
// picker listens before it calls, so that no answer can come too early.

#include "ui/main/screen_picker/screen_picker.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

class QWidget;

class PortalScreenPicker : public ScreenPicker
{
    Q_OBJECT

public:
    // window: the window the portal's own dialog is to stand over.
    explicit PortalScreenPicker(QWidget *window, QObject *parent = nullptr);
    void start() override;

    // "x11:" and the window's number in hexadecimal on X11; on other
    // desktops the empty string, which the portal takes for "no parent".
    static QString parentWindowIdentifier(const QWidget *window);

signals:
    void unavailable();

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    void pick();
    void listen(const QString &path);

    QWidget *m_window;
    QDBusConnection m_bus;
    QString m_requestPath;
    bool m_answered = false;
};
