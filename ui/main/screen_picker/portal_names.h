// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the desktop portal's colour pick, in one place.

#include <QString>

namespace PortalNames {

inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
inline const QString kPickColor = QStringLiteral("PickColor");
inline const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
inline const QString kResponse = QStringLiteral("Response");
inline const QString kResponseSignature = QStringLiteral("ua{sv}");
inline const QString kClose = QStringLiteral("Close");
// A request's object path is this, the caller's unique name without its ':'
// and with '_' for each '.', a '/' and the handle_token option.
inline const QString kRequestPathPrefix
    = QStringLiteral("/org/freedesktop/portal/desktop/request/");
inline const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString kVersion = QStringLiteral("version");
inline const QString kHandleToken = QStringLiteral("handle_token");
inline const QString kColour = QStringLiteral("color");
// PickColor came with version 2 of the interface.
inline constexpr uint kFirstPickVersion = 2;

} // namespace PortalNames
