// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours written into an existing page: the page read once and its stamp
// kept, the plan of changes made from those bytes, and the files written
// through the page writer, sheets first and the page last, only while the
// page is still the one that was read (its size, time and identity).

#include "core/page_edit/page_colour_edit.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

class PageColourWriter
{
public:
    // False with the system's reason when the page cannot be read.
    bool read(const QString &path, QString &error);

    PageEditPlan plan(const PageColourTargets &targets, bool inSheets) const;

    // The files of the plan written; written names each one that was. False
    // with the reason at the first that could not be, or when the page
    // changed on disk since read().
    bool write(const PageEditPlan &plan, QStringList &written, QString &error) const;

    const QString &path() const { return m_path; }
    const std::string &bytes() const { return m_bytes; }

    // What tells that a file is still the one that was read: its identity,
    // size and time of change (to the second only on Windows).
    struct Stamp
    {
        bool valid = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long seconds = 0;
        long nanoseconds = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const std::filesystem::path &path);
    static Stamp stampOf(const QString &path);

private:
    QString m_path;
    std::string m_bytes;
    Stamp m_stamp;
};

// How many pages other than page link the sheet: the .html and .htm pages of
// page's folder and those of others.
int OtherPagesLinking(const std::string &sheet, const std::filesystem::path &page,
    const std::vector<std::filesystem::path> &others);

// "style.css is linked by 3 other pages", in the user's language.
QString sheetSharingText(const QString &sheet, int others);

// A note of the plan as a line for the user, in the "PageFix" texts; page is
// the page's name as shown.
QString pageEditNoteText(const PageEditNote &note, const QString &page);
// "about.html:3: LINK #3366CC → #1F5FAA".
QString pageColourChangeText(const PageColourChange &change);
