// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/link_opening.h"

#include "res/resource.h"
#include "res/string_table.h"
#include "ui/common/platform_ui.h"
#include "ui/hyperlink/association_reader.h"
#include "ui/hyperlink/desktop_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

namespace {

// Opens a link's target and words the failure. OpenLink offers the target to the desktop first; if
// that fails, it asks an AssociationReader for the program behind ".htm", then for that program's
// open command, and startProgram runs the command with the target as its last argument. Each step
// reports through the same integer code, so a caller only compares the result with 32.
// linkErrorText turns a failure code into a message, taking the reason from errorMessage, which
// gives nullptr for a code without a text of its own.
const char *errorMessage(int code)
{
    // QT_TRANSLATE_NOOP only marks a text for translation and returns it unchanged; linkErrorText
    // translates it later. Both must name the context "LinkOpening", or the lookup finds no
    // translation.
    switch (code) {
    case 0:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "The operating system is out\nof memory or resources.");
    case SE_ERR_FNF:
        return QT_TRANSLATE_NOOP("LinkOpening", "The specified file was not found.");
    case SE_ERR_PNF:
        return QT_TRANSLATE_NOOP("LinkOpening", "The specified path was not found.");
    case SE_ERR_ACCESSDENIED:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "The operating system denied\naccess to the specified file.");
    case SE_ERR_OOM:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "There was not enough memory to complete the operation.");
    case ERROR_BAD_FORMAT:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case SE_ERR_SHARE:
        return QT_TRANSLATE_NOOP("LinkOpening", "A sharing violation occurred. ");
    case SE_ERR_ASSOCINCOMPLETE:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "The filename association is\nincomplete or invalid.");
    case SE_ERR_DDETIMEOUT:
        return QT_TRANSLATE_NOOP("LinkOpening",
            "The DDE transaction could not\nbe completed because the request timed out.");
    case SE_ERR_DDEFAIL:
        return QT_TRANSLATE_NOOP("LinkOpening", "The DDE transaction failed.");
    case SE_ERR_DDEBUSY:
        return QT_TRANSLATE_NOOP("LinkOpening",
            "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
            "being processed.");
    case SE_ERR_NOASSOC:
        return QT_TRANSLATE_NOOP("LinkOpening",
            "There is no application associated\nwith the given filename extension.");
    case SE_ERR_DLLNOTFOUND:
        return QT_TRANSLATE_NOOP(
            "LinkOpening", "The specified dynamic-link library was not found.");
    default:
        return nullptr;
    }
}

// Qt reports why the program could not be started as the system's text for
// the error number, so the number is recognised by that text.
int startFailureCode(const QString &program, const QString &errorString)
{
    // Compares only the end, so words that Qt puts in front of the system's text do not matter.
    const auto is = [&](int error) { return errorString.endsWith(qt_error_string(error)); };
    // The same error stands for a missing file and a missing folder, so the folder decides: for
    // "/opt/app/run" the code is SE_ERR_FNF if /opt/app exists, else SE_ERR_PNF.
    if (is(ENOENT))
        return QFileInfo(program).dir().exists() ? SE_ERR_FNF : SE_ERR_PNF;
    // A part of the path that should be a folder is a file.
    if (is(ENOTDIR))
        return SE_ERR_PNF;
    if (is(EACCES) || is(EPERM) || is(EISDIR))
        return SE_ERR_ACCESSDENIED;
    if (is(ENOEXEC))
        return ERROR_BAD_FORMAT;
#ifdef ELIBBAD // Linux's word for a program whose libraries cannot be loaded
    if (is(ELIBBAD))
        return ERROR_BAD_FORMAT;
#endif
    return 0;
}

// Starts program with arguments, detached and without a shell in between.
int startProgram(const QString &program, const QStringList &arguments)
{
    QString path = program;
    // A name with a slash is taken as a path as it stands; a bare name is searched for in PATH,
    // and its absence is reported here without trying a start.
    if (!program.contains(QLatin1Char('/'))) {
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return SE_ERR_FNF;
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    // The started program reads end-of-file instead of sharing this application's standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    // Success means that the program was started; its exit status is not awaited.
    if (process.startDetached())
        return kLinkOpened;
    return startFailureCode(path, process.errorString());
}

} // namespace

int OpenLink(const QString &target, int show)
{
    return OpenLink(target, show, AssociationReader::platformReader());
}

int OpenLink(const QString &target, int show, const AssociationReader &reader)
{
    Q_UNUSED(show);
    // fromUserInput completes what a user would type, such as a host name without a scheme. The
    // fallback below passes on the target as it was given.
    const int r = PlatformUi::instance().openUrl(QUrl::fromUserInput(target)) ? kLinkOpened
                                                                              : SE_ERR_NOASSOC;
    if (r > 32 || target.isEmpty())
        return r;

    QString command;
    // command serves twice: it receives the application's id here, then becomes part of the next
    // key and is overwritten with the open command. If either lookup fails, r still holds
    // SE_ERR_NOASSOC.
    if (reader.ReadKeyDefaultValue(QStringLiteral(".htm"), command) != ERROR_SUCCESS)
        return r;
    if (reader.ReadKeyDefaultValue(command + QStringLiteral("\\shell\\open\\command"), command)
        != ERROR_SUCCESS)
        return r;

    std::optional<QStringList> words = splitOpenCommand(command);
    if (!words)
        return SE_ERR_ASSOCINCOMPLETE;
    // An empty command has no program; the target itself is never run.
    if (words->isEmpty())
        return SE_ERR_FNF;
    // For the command "viewer --new %u" the words are "viewer" and "--new"; the first is the
    // program, and the target follows "--new".
    const QString program = words->takeFirst();
    // The target is one argument of its own: nothing in it is read as
    // quoting, a blank or a placeholder.
    words->append(target);
    return startProgram(program, *words);
}

QString linkErrorText(int code)
{
    const char *message = errorMessage(code);
    // Code 4, for example, has no text and gives "Unknown Error (4) occurred."
    const QString reason = message
        ? QCoreApplication::translate("LinkOpening", message)
        : QCoreApplication::translate("LinkOpening", "Unknown Error (%1) occurred.").arg(code);
    return QCoreApplication::translate("LinkOpening", "Can't open link:\n\n%1").arg(reason);
}

void ReportLinkError(int code, QWidget *parent)
{
    PlatformUi::instance().messageBox(parent, linkErrorText(code), loadString(AFX_IDS_APP_TITLE),
        QMessageBox::Warning, QMessageBox::Ok);
}
