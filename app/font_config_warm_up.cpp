// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_config_warm_up.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

#ifdef SWATCHLING_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef SWATCHLING_HAVE_FONTCONFIG
    // Nothing else may change what the thread reads while it runs. Qt sets
    // the locale from the environment once it starts; doing it first makes
    // that a no-op, so the thread parses numbers in one locale throughout.
    std::setlocale(LC_ALL, "");
    moveToEnd("DESKTOP_STARTUP_ID");
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // Without a thread Qt loads the configuration itself when it first
        // needs it.
    }
#endif
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigWarmUp::moveToEnd(const char *name)
{
#ifndef _WIN32
    const char *value = std::getenv(name);
    if (!value)
        return;
    // A variable that is not set is added after all the others.
    const std::string kept(value);
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
#else
    (void)name;
#endif
}
