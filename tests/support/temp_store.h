// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A settings store in a temporary folder of its own, removed afterwards, so
// that no test touches the real home or sees another test's values.

#include "app/settings_store.h"

#include <QSettings>
#include <QTemporaryDir>

class TempStore
{
public:
    TempStore()
        : m_path(m_dir.filePath(QStringLiteral("Swatchling.conf")))
        , m_store(m_path)
    {
    }

    SettingsStore &store() { return m_store; }
    const QString &path() const { return m_path; }

    // The raw value as another reader of the file sees it (invalid when
    // missing).
    QVariant raw(const QString &section, const QString &entry) const
    {
        QSettings file(m_path, QSettings::IniFormat);
        return file.value(section + QLatin1Char('/') + entry);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    SettingsStore m_store;
};
