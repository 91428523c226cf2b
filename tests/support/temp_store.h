// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A settings store in a temporary folder of its own, removed afterwards, so
// that no test touches the real home or sees another test's values.

#include "services/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

class TempStore
{
public:
    TempStore()
        : m_path(m_dir.filePath(QStringLiteral("Swatchling.conf")))
        , m_store(m_path)
    { }

    SettingsStore &store() { return m_store; }
    const QString &path() const { return m_path; }

    // The raw value as another reader of the file sees it (invalid when
    // missing). QSettings objects of one process share what they hold in
    // memory, so the file is read from a copy of its own.
    QVariant raw(const QString &section, const QString &entry) const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QTemporaryFile copy(m_dir.filePath(QStringLiteral("raw-XXXXXX.conf")));
        if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush())
            return {};
        QSettings reader(copy.fileName(), QSettings::IniFormat);
        return reader.value(section + QLatin1Char('/') + entry);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    SettingsStore m_store;
};
