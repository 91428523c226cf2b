// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_store.h"

#include "core/colour.h"

#include <QSettings>

#include <array>
#include <cstdint>
#include <optional>

namespace {

struct DefaultValue
{
    QLatin1String section;
    QLatin1String entry;
    int value;
};

constexpr QLatin1String colourName(int element)
{
    const std::string_view name = kColourAttributeNames[element];
    return QLatin1String(name.data(), qsizetype(name.size()));
}

constexpr int colourDefault(int element)
{
    return static_cast<int>(ColourSet::kDefaults[element]);
}

using namespace SettingsNames;

// The values in the order start-up visits them.
constexpr std::array<DefaultValue, 13> kDefaultValues {{
    {kColourValues, colourName(0), colourDefault(0)},
    {kColourValues, colourName(1), colourDefault(1)},
    {kColourValues, colourName(2), colourDefault(2)},
    {kColourValues, colourName(3), colourDefault(3)},
    {kColourValues, colourName(4), colourDefault(4)},
    {kSettings, kSaveColours, 1},
    {kSettings, kFont, 0},
    {kSettings, kUnderline, 1},
    {kSettings, kBold, 0},
    {kSettings, kItalic, 0},
    {kSettings, kNetscapePalette, 0},
    {kSettings, kLowercaseTags, 0},
    {kSettings, kVision, 0},
}};

QString keyOf(const QString &section, const QString &entry)
{
    return section + QLatin1Char('/') + entry;
}

// A stored value as a signed 32-bit number, or nothing when it is not one.
// Numbers from 2^31 to 2^32 - 1 are the same 32 bits read unsigned, as a
// registry DWORD or a hand-edited file may hold them (4294967295 is -1).
// toInt() would narrow a larger number silently, so the range is checked on
// the 64-bit value.
std::optional<int> toProfileInt(const QVariant &stored)
{
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = stored.toLongLong(&ok);
    if (!ok || number < qlonglong(INT32_MIN) || number > qlonglong(UINT32_MAX))
        return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(number));
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const QString &fileName)
    : m_fileName(fileName)
    , m_settings(open())
{ }

SettingsStore::~SettingsStore() = default;

void SettingsStore::SetRegistryKey(const QString &company)
{
    m_fileName.clear();
    m_company = company;
    m_settings = open();
}

std::unique_ptr<QSettings> SettingsStore::open() const
{
    std::unique_ptr<QSettings> settings;
    if (!m_fileName.isEmpty()) {
        settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    } else if (!m_company.isEmpty()) {
        settings = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, m_company, kApplication);
        // The store is this one branch: values of the company as a whole or
        // of the system (/etc/xdg, HKEY_LOCAL_MACHINE) do not count.
        settings->setFallbacksEnabled(false);
    }
    return settings;
}

int SettingsStore::GetProfileInt(const QString &section, const QString &entry, int fallback) const
{
    const auto settings = open();
    if (!settings)
        return fallback;
    return toProfileInt(settings->value(keyOf(section, entry))).value_or(fallback);
}

bool SettingsStore::WriteProfileInt(const QString &section, const QString &entry, int value)
{
    // A QSettings keeps the first error it met for good, so each write asks a
    // fresh one whether this value reached the file.
    const auto settings = open();
    if (!settings)
        return false;
    settings->setValue(keyOf(section, entry), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void SettingsStore::EnsureDefaultSettings()
{
    const auto settings = open();
    if (!settings)
        return;
    // The missing values go to the file together, in one locked write, rather
    // than one file replacement (and one fsync) each.
    bool changed = false;
    for (const DefaultValue &value : kDefaultValues) {
        const QString key = keyOf(value.section, value.entry);
        const int stored = toProfileInt(settings->value(key)).value_or(-1);
        const bool missing = value.entry == kFont ? stored < 0 || stored > 2 : stored == -1;
        if (missing) {
            settings->setValue(key, value.value);
            changed = true;
        }
    }
    if (changed)
        settings->sync();
}
