// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A freedesktop tree of its own in a temporary folder: while it lives the
// process's XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME and XDG_DATA_DIRS
// point into it (config/, etc/, data/, share/), XDG_CURRENT_DESKTOP is unset,
// and nothing of the real desktop's associations is seen. It holds a recorder
// program that writes the arguments it was started with to a file, and on
// request an xdg-open of its own, alone on PATH.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

class FakeDesktop
{
public:
    FakeDesktop()
    {
        for (const auto &[name, folder] : kFolders) {
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            QDir().mkpath(path(QString::fromLatin1(folder)));
            qputenv(name, path(QString::fromLatin1(folder)).toUtf8());
        }
        for (const char *name : {"XDG_CURRENT_DESKTOP", "PATH"})
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir().mkpath(path(QStringLiteral("data/applications")));
        QDir().mkpath(path(QStringLiteral("share/applications")));
        // Each argument ends with a NUL byte; the file appears whole.
        write(QStringLiteral("bin/record"),
            QStringLiteral("#!/bin/sh\n"
                           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1.part'\n"
                           "/bin/mv '%1.part' '%1'\n")
                .arg(recordPath())
                .toUtf8(),
            true);
    }

    ~FakeDesktop()
    {
        for (const Saved &s : std::as_const(m_saved)) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    QString root() const { return m_root.path(); }
    QString path(const QString &relative) const { return m_root.filePath(relative); }

    void write(const QString &relative, const QByteArray &content, bool executable = false) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(file));
        out.write(content);
        out.close();
        if (executable)
            out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    // A desktop entry with this Exec line (written as it stands) and
    // MimeType=text/html, made the default for text/html in the user's
    // mimeapps.list.
    void registerBrowser(const QString &exec) const
    {
        write(QStringLiteral("data/applications/fake-browser.desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=%1\n"
                           "MimeType=text/html;\n")
                .arg(exec)
                .toUtf8());
        write(QStringLiteral("config/mimeapps.list"),
            "[Default Applications]\ntext/html=fake-browser.desktop;\n");
    }

    // PATH becomes a folder that holds only an xdg-open with this text (none
    // when script is empty); it runs nothing by name, so its commands are
    // given by path.
    void setXdgOpen(const QByteArray &script, bool executable = true) const
    {
        const QString folder = path(QStringLiteral("opener"));
        QDir().mkpath(folder);
        if (!script.isEmpty())
            write(QStringLiteral("opener/xdg-open"), script, executable);
        qputenv("PATH", QFile::encodeName(folder));
    }

    QString recorder() const { return path(QStringLiteral("bin/record")); }
    QString recordPath() const { return path(QStringLiteral("arguments")); }
    bool recorded() const { return QFile::exists(recordPath()); }

    QStringList recordedArguments() const
    {
        QFile in(recordPath());
        if (!in.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        const QList<QByteArray> parts = in.readAll().split('\0');
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            arguments.append(QString::fromUtf8(parts[i]));
        return arguments;
    }

private:
    static constexpr std::pair<const char *, const char *> kFolders[] = {
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_CONFIG_DIRS", "etc"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_DATA_DIRS", "share"},
    };
    struct Saved
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };

    QTemporaryDir m_root;
    QList<Saved> m_saved;
};
