// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder for the settings store.
#include "app/settings_store.h"

#include <QSettings>

SettingsStore::SettingsStore() = default;
SettingsStore::SettingsStore(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}
SettingsStore::~SettingsStore() = default;
void SettingsStore::SetRegistryKey(const QString &) { }
int SettingsStore::GetProfileInt(const QString &, const QString &, int fallback) const { return fallback; }
bool SettingsStore::WriteProfileInt(const QString &, const QString &, int) { return false; }
void SettingsStore::EnsureDefaultSettings() { }
