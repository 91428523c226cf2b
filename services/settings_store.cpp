// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/settings_store.h"

#include "core/colour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <cstdint>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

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
    return static_cast<int>(BodyColours::kDefaults[element]);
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

// Whether a store file may be opened: a regular file once symbolic links are
// followed, or nothing at all (then QSettings makes the file, or fails to).
// Anything else is never opened: opening a FIFO waits for a writer for ever,
// and the file replacement of a write would put a plain file in place of a
// device.
bool isUsableStoreFile(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    return errno == ENOENT || errno == ENOTDIR;
#else
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
#endif
}

#ifdef Q_OS_UNIX
// Nothing of this name, or a regular file that is not a link: what a lock
// of QLockFile is. Anything else there is never read, since reading a FIFO
// waits for ever, and it is no lock that could be taken.
bool mayHoldLock(const QString &lockPath, bool &missing)
{
    struct stat status
    {
    };
    missing = false;
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    missing = errno == ENOENT;
    return missing;
}
#endif

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const QString &fileName)
    : m_path(fileName)
    , m_settings(open())
{ }

SettingsStore::~SettingsStore() = default;

void SettingsStore::SetRegistryKey(const QString &company)
{
    m_company = company;
#ifdef Q_OS_WIN
    m_path.clear();
#else
    // Where QSettings puts the user's file of this company and application;
    // named here so that it can be looked at before QSettings opens it.
    m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + company + QLatin1Char('/') + kApplication + QStringLiteral(".conf");
#endif
    m_unusable = false;
    m_settings = open();
}

std::unique_ptr<QSettings> SettingsStore::open() const
{
    if (m_unusable)
        return nullptr;
    if (!m_path.isEmpty() && !isUsableStoreFile(m_path)) {
        m_unusable = true;
        return nullptr;
    }
    std::unique_ptr<QSettings> settings;
    if (!m_path.isEmpty()) {
        // On Unix the native format is this same INI file.
        settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    } else if (!m_company.isEmpty()) {
        settings = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, m_company, kApplication);
        // The store is this one branch: values of the company as a whole or
        // of the system (HKEY_LOCAL_MACHINE) do not count.
        settings->setFallbacksEnabled(false);
    }
    return settings;
}

// QSettings waits for its lock without a limit (and 30 s for a lock whose
// owner was killed before it wrote its name), so the same lock is first
// tried here with a limit and let go at once. A QLockFile held by this
// process would make QSettings wait for it for ever, hence no holding it
// across the write: another copy may take the lock in between, but then it
// writes and lets go, as any copy that takes it does.
bool SettingsStore::lockIsFree() const
{
    if (m_path.isEmpty())
        return true; // the registry has no lock file
    const QString lockPath = m_path + QStringLiteral(".lock");
#ifdef Q_OS_UNIX
    bool missing = false;
    if (!mayHoldLock(lockPath, missing))
        return false;
    // No folder yet: QSettings makes it, and no lock can be in it.
    if (missing && !QFileInfo(QFileInfo(lockPath).absolutePath()).isDir())
        return true;
#endif
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockTimeoutMs))
        return false;
    lock.unlock();
    return true;
}

int SettingsStore::profileInt(const QSettings *settings, const QString &key, int fallback) const
{
    if (const auto unsaved = m_unsaved.constFind(key); unsaved != m_unsaved.cend())
        return *unsaved;
    if (!settings)
        return fallback;
    return toProfileInt(settings->value(key)).value_or(fallback);
}

int SettingsStore::GetProfileInt(const QString &section, const QString &entry, int fallback) const
{
    const auto settings = open();
    return profileInt(settings.get(), keyOf(section, entry), fallback);
}

bool SettingsStore::WriteProfileInt(const QString &section, const QString &entry, int value)
{
    return WriteProfileInts({{section, entry, value}});
}

bool SettingsStore::WriteProfileInts(const QList<ProfileInt> &values)
{
    if (m_path.isEmpty() && m_company.isEmpty())
        return false; // no store yet
    for (const ProfileInt &value : values)
        m_unsaved.insert(keyOf(value.section, value.entry), value.value);

    // A QSettings keeps the first error it met for good, so each write asks a
    // fresh one whether the values reached the file. Nothing is handed to a
    // QSettings that cannot take the lock: it would wait for it on its way
    // out.
    const auto settings = open();
    if (!settings || !lockIsFree())
        return false;
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        settings->setValue(it.key(), it.value());
    // From here on a failed write stays in the QSettings' shared memory.
    m_unsaved.clear();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void SettingsStore::EnsureDefaultSettings()
{
    if (m_path.isEmpty() && m_company.isEmpty())
        return;
    // The missing values go to the file together, in one locked write, rather
    // than one file replacement (and one fsync) each.
    QList<ProfileInt> missingValues;
    {
        // One view of the store serves all the reads; it is let go before the
        // write.
        const auto settings = open();
        for (const DefaultValue &value : kDefaultValues) {
            const int stored = profileInt(settings.get(), keyOf(value.section, value.entry), -1);
            const bool missing = value.entry == kFont ? stored < 0 || stored > 2 : stored == -1;
            if (missing)
                missingValues.append({value.section, value.entry, value.value});
        }
    }
    if (!missingValues.isEmpty())
        WriteProfileInts(missingValues);
}
