// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user store of thirteen signed 32-bit integers in two sections. On
// Linux it is $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf, on Windows
// the registry branch HKEY_CURRENT_USER\Software\Marrowby Software\Swatchling.
// Nothing is cached here: every read goes to the store, so a value that
// another running copy wrote is seen by the next read.
//
// Every operation opens the store afresh, which costs a stat() of the file
// when nothing changed, and writes go through at once: QSettings locks the
// file, merges what others wrote meanwhile and replaces the file atomically.
// One QSettings stays open for the whole life of the store; it keeps values
// whose write failed in memory, so a store that cannot be written still reads
// back what this run wrote.
//
// The file must be a regular file (symbolic links followed) or missing: a
// store that is a device, a FIFO, a folder or anything else is left alone
// for the rest of the run, never opened, and the run works on what it wrote
// in memory, as with a store that cannot be written. No access waits more
// than about two seconds for the lock of another copy: a write that cannot
// take the lock reports false and is kept in memory.

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <memory>

class QSettings;

namespace SettingsNames {
inline constexpr QLatin1String kCompany("Marrowby Software");
inline constexpr QLatin1String kApplication("Swatchling");

inline constexpr QLatin1String kColourValues("Colour Values");
inline constexpr QLatin1String kSettings("Settings");

// Values of "Colour Values" are the attribute names of core/colour.h.
inline constexpr QLatin1String kSaveColours("Save Colours");
inline constexpr QLatin1String kFont("Font");
inline constexpr QLatin1String kUnderline("Underline");
inline constexpr QLatin1String kBold("Bold");
inline constexpr QLatin1String kItalic("Italic");
inline constexpr QLatin1String kNetscapePalette("Netscape Palette");
inline constexpr QLatin1String kLowercaseTags("Lowercase Tags");
// The colour vision the preview simulates, 0..4 in the order of core/vision.h.
inline constexpr QLatin1String kVision("Vision");
// Whether each preview line shows its contrast verdict; missing means 1.
inline constexpr QLatin1String kShowContrast("Show Contrast");
// How "Create Page..." writes new pages: 0 the HTML 4 page with <BODY>
// attributes, 1 HTML5 with a style sheet; any other value reads as 0.
inline constexpr QLatin1String kPageFormat("Page Format");
} // namespace SettingsNames

class SettingsStore
{
public:
    // No store yet: SetRegistryKey() fixes it.
    SettingsStore();
    // A store in a file of its own (INI format), for tests and tools.
    explicit SettingsStore(const QString &fileName);
    ~SettingsStore();

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's store of this company and application (native format).
    void SetRegistryKey(const QString &company);

    // The stored value, or fallback when it is missing or not a 32-bit number.
    int GetProfileInt(const QString &section, const QString &entry, int fallback) const;
    // Whether the value reached the store.
    bool WriteProfileInt(const QString &section, const QString &entry, int value);

    struct ProfileInt
    {
        QString section;
        QString entry;
        int value;
    };
    // Writes all the values in one locked replacement of the file, so that
    // another copy's write never comes between them; whether they reached
    // the store.
    bool WriteProfileInts(const QList<ProfileInt> &values);

    // Writes every missing value with its default, and "Font" also when it is
    // outside 0..2.
    void EnsureDefaultSettings();

    // How long a write waits for the lock that another copy holds.
    static constexpr int kLockTimeoutMs = 2000;

private:
    // A fresh view of the store, or nullptr before SetRegistryKey() and for
    // a store found unusable.
    std::unique_ptr<QSettings> open() const;
    // The value of this run that never reached the store, else the one read
    // through settings (nullptr: none), else fallback.
    int profileInt(const QSettings *settings, const QString &key, int fallback) const;
    // Whether the lock that QSettings takes for a write is free now, or was
    // stale and has been removed, within kLockTimeoutMs.
    bool lockIsFree() const;

    QString m_company; // set by SetRegistryKey()
    QString m_path; // the file of the store, empty for the registry
    mutable bool m_unusable = false; // not a regular file: left alone
    // Values of this run that never reached the store, by key; they are read
    // back and go with the next write that gets through.
    QHash<QString, int> m_unsaved;
    // Never read: it keeps the file's shared state, with any value whose write
    // failed, alive between the fresh views.
    std::unique_ptr<QSettings> m_settings;
};
