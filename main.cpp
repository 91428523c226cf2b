// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_info.h"
#include "app/font_config_warm_up.h"
#include "app/page_check_command.h"
#include "app/page_fix_command.h"
#include "app/picker_app.h"
#include "services/app_translations.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Without any display Qt stops with a page of plugin advice and an abort; one
// line says what is wrong. A platform named by the environment or by
// -platform is left to Qt.
bool displayMissing(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    return true;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered like any command-line program: on standard output, with no
    // display needed.
    if (!informationRequestText(argc, argv).empty()) {
        // The help in the user's language: Qt's core needs no display.
        QCoreApplication app(argc, argv);
        AppTranslations translations;
        translations.install();
        return printInformation(informationRequestText(argc, argv), stdout, stderr);
    }
    // Pages are checked on a server as well: no display, no settings.
    if (pageCheckRequested(argc, argv))
        return runPageCheck(argc, argv);
    if (pageFixRequested(argc, argv))
        return runPageFix(argc, argv);
    if (displayMissing(argc, argv)) {
        QCoreApplication app(argc, argv);
        AppTranslations translations;
        translations.install();
        const QString message = QCoreApplication::translate("CommandLine",
            "swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)");
        std::fputs((message.toLocal8Bit() + '\n').constData(), stderr);
        return 1;
    }
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    // Before the window measures its first text.
    fonts.wait();
    // Lets a Wayland compositor match the window with its desktop entry (and
    // so with its name and icon); on X11 StartupWMClass does that.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.swatchling"));
    // QApplication has taken its own options out of argv.
    return CPickerApp().InitInstance(nativeArguments(argc, argv));
}
