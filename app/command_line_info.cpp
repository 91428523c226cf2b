// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_info.h"

#include "app/build_version.h"
#include "res/dialog_templates.h"
#include "res/resource.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// Qt's options whose value is the next argument.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue {"platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
    "geometry", "title", "name", "session", "style", "stylesheet"};

// Tells whether the argument after this one is its value, so that informationRequestText can step
// over it.
bool takesAValue(std::string_view argument)
{
    // A lone "-" has no name to look up, and an option with "=" carries its value itself:
    // "-style=fusion" must not swallow the argument after it.
    if (argument.size() < 2 || argument[0] != '-' || argument.find('=') != std::string_view::npos)
        return false;
    // One dash and two mean the same here: "-style" and "--style" both become "style". A bare "--"
    // becomes an empty name, which is not in the list.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument)
        != kQtOptionsWithValue.end();
}

// The version the About box shows: "Swatchling version 1.3b" gives "1.3b".
std::string aboutVersion()
{
    // The trailing space belongs to the prefix, so that the text after it starts with the number
    // itself.
    constexpr std::string_view prefix = "Swatchling version ";
    // The version is kept in one place, the text of the About box's template; the first control
    // whose text starts with the prefix decides. Rewording that control also changes what
    // --version prints.
    for (const ControlTemplate &c : dialogTemplate(IDD_ABOUTBOX).controls) {
        // A control without a text has a null pointer, from which a string_view must not be made.
        const std::string_view text = c.text ? c.text : "";
        if (text.starts_with(prefix))
            return std::string(text.substr(prefix.size()));
    }
    // With no matching control the version is empty, and versionText still prints its two lines.
    return {};
}

} // namespace

// The whole text is looked up as one message with the English as its key, so changing even one
// character here leaves the catalogues without a match, and the English is shown until they are
// updated. The result is UTF-8.
std::string usageText()
{
    //: The output of --help. Options, file names and the settings path stay as
    //: they are; keep the lines within 79 characters.
    return QCoreApplication::translate("CommandLine",
        "Usage: swatchling [Qt-option ...] [FILE]\n"
        "       swatchling --check [--verbose] [--level=AA|AAA] [--vision=NAME]\n"
        "                  [--format=text|json] FILE ...\n"
        "       swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] FILE ...\n"
        "\n"
        "Edits the five colours of an HTML page (background, text, unvisited,\n"
        "visited and active links) in one window, with a live preview, and produces\n"
        "the <BODY> tag to copy, or writes the colours into a page.\n"
        "\n"
        "  FILE           an HTML or text file whose <BODY> tag and style sheets give\n"
        "                 the colours when the window opens\n"
        "  -c, --check    check the colours of each FILE without opening a window\n"
        "  --fix          mend the failing colours of each FILE without a window\n"
        "  -h, --help     show this help and end\n"
        "  --version      show the version and end\n"
        "\n"
        "Checking pages (-c, --check): the text and the three links of each FILE, as\n"
        "its <BODY> tag and style sheets colour them, in the light scheme and, where\n"
        "the page has one, the dark one: against the background (4.5:1), and each\n"
        "link against the text (3:1); a colour the page does not set is the\n"
        "browser's. One line per failing check, then \"N files, M fail\".\n"
        "  --verbose         print the checks that pass and where each colour comes from\n"
        "  --level=AAA       the text and links need 7:1 against the background\n"
        "  --vision=NAME     check the colours as seen with protanopia, deuteranopia,\n"
        "                    tritanopia or achromatopsia\n"
        "  --format=json     one JSON object per file, with every figure\n"
        "  --                every later argument is a FILE\n"
        "Exit status: 0 when every check passes, 1 when one fails, 2 when a file\n"
        "cannot be read or holds neither a <BODY> tag nor a style sheet.\n"
        "\n"
        "Mending pages (--fix): each failing check of each FILE, in both schemes, is\n"
        "mended as Raise contrast does (the background stays as it is), and the\n"
        "colours are written back into the page; every other byte stays as it was.\n"
        "One line per change.\n"
        "  --in-sheets       change a colour in the local sheet that decides it\n"
        "                    instead of overriding it in the page\n"
        "  --dry-run         print the changes and write nothing\n"
        "Exit status: 0 when every page passes afterwards, 1 when a check could not\n"
        "be mended, 2 when a page could not be read or written.\n"
        "\n"
        "Qt's own options (-platform NAME, -style NAME, ...) are understood; any other\n"
        "argument that begins with \"-\" is ignored.\n"
        "\n"
        "Settings: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf\n"
        "          (~/.config/Marrowby Software/Swatchling.conf when XDG_CONFIG_HOME\n"
        "          is not set)\n"
        "More: man swatchling\n")
        .toStdString();
}

// Two lines, the version from the About box and then the build; neither goes through the
// catalogues, so the output is the same in every language.
std::string versionText()
{
    return "Swatchling " + aboutVersion() + "\nbuild " + kBuildVersion + "\n";
}

// Works on the raw argv and needs no application object. The first request wins: "--help
// --version" gives the usage, "--version -h" the version.
std::string informationRequestText(int argc, const char *const argv[])
{
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty argument, which matches nothing below.
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--help" || argument == "-h")
            return usageText();
        if (argument == "--version")
            return versionText();
        // Steps over the value as well, so that "-title --help" names a window title and asks for
        // nothing. When the option is the last argument, the index passes argc and the loop just
        // ends.
        if (takesAValue(argument))
            ++i;
    }
    // Empty means that nothing was asked for and the caller carries on.
    return {};
}

int printInformation(const std::string &text, std::FILE *out, std::FILE *err)
{
    // A text that never reached its reader (a full disk, a closed pipe) is
    // no success: the buffered write fails only at the flush.
    errno = 0;
    // The result is not looked at here: an error in this call stays recorded in the stream, where
    // ferror finds it below.
    std::fputs(text.c_str(), out);
    // Both tests are needed. A long text may be partly written during fputs, and if that fails a
    // later flush of what is left can still succeed; only ferror then remembers the loss.
    if (std::fflush(out) == 0 && !std::ferror(out))
        return 0;
    // Saved at once, because the translation and string calls that follow may change errno.
    const int error = errno;
    // The C library may report a failure without setting errno; the message then leaves out the
    // reason instead of naming error 0. strerror answers in the locale's encoding, hence
    // fromLocal8Bit.
    const QString message = error
        ? QCoreApplication::translate(
            "CommandLine", "swatchling: cannot write to standard output: %1")
              .arg(QString::fromLocal8Bit(std::strerror(error)))
        : QCoreApplication::translate("CommandLine", "swatchling: cannot write to standard output");
    std::fputs(qPrintable(message + u'\n'), err);
    return 1;
}
