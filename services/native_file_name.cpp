// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/native_file_name.h"

#include <QFile>
#include <QUrl>

std::filesystem::path nativePath(const QByteArray &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QString::fromUtf8(name).toStdWString());
#else
    return std::filesystem::path(name.toStdString());
#endif
}

QByteArray nativeName(const QString &name)
{
#ifdef Q_OS_WIN
    return name.toUtf8();
#else
    return QFile::encodeName(name);
#endif
}

QString displayName(const QByteArray &name)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(name);
#else
    return QFile::decodeName(name);
#endif
}

QByteArray localFileName(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
#ifdef Q_OS_WIN
    return url.toLocalFile().toUtf8();
#else
    // The decoded forms of QUrl turn bytes that are no UTF-8 into U+FFFD; the
    // encoded path keeps them as %XX.
    QByteArray name = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host(QUrl::FullyEncoded);
    if (!host.isEmpty())
        name.prepend("//" + host.toLatin1());
    return name;
#endif
}
