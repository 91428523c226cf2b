# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the program and, on freedesktop systems, its
# desktop entry, icons, AppStream metainfo and manual page; and the Debian
# package that `make package` builds from the same rules with CPack.

set(SWATCHLING_APP_ID "org.example.swatchling" CACHE STRING
    "Reverse-DNS id of the desktop entry, the icons and the AppStream component")
set(SWATCHLING_RELEASE_DATE "2026-12-22" CACHE STRING "Date of this release in the AppStream metainfo")
string(REGEX REPLACE "/+$" "" _swatchling_site "${SWATCHLING_HOMEPAGE}")
set(SWATCHLING_SCREENSHOT_URL "${_swatchling_site}/screenshot.png" CACHE STRING
    "Where the AppStream metainfo says the screenshot (docs/screenshot.png) is published")

# On Windows swatchling.exe goes into bin/ and keeps its settings in the
# registry; on macOS the bundle goes to the top of the prefix.
install(TARGETS swatchling
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
# swatchling.com beside it, through which a console runs the command lines.
if(TARGET swatchling_console)
    install(TARGETS swatchling_console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
    set(_res "${PROJECT_SOURCE_DIR}/res")

    # The program links no library of its own, so the installed binary needs
    # no search path next to it.
    set_target_properties(swatchling PROPERTIES INSTALL_RPATH "")

    install(FILES "${_res}/linux/${SWATCHLING_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    foreach(size 16 32 48 64 128 256)
        install(FILES "${_res}/icons/swatchling-${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SWATCHLING_APP_ID}.png)
    endforeach()
    install(FILES "${_res}/icons/swatchling.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SWATCHLING_APP_ID}.svg)

    configure_file("${_res}/linux/${SWATCHLING_APP_ID}.metainfo.xml.in"
        "${PROJECT_BINARY_DIR}/${SWATCHLING_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/${SWATCHLING_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # Debian wants manual pages compressed; -n keeps the archive free of the
    # build's time stamp.
    find_program(SWATCHLING_GZIP gzip REQUIRED)
    set(_man "${PROJECT_BINARY_DIR}/swatchling.1.gz")
    add_custom_command(OUTPUT "${_man}"
        COMMAND "${SWATCHLING_GZIP}" -9 -n -c "${_res}/swatchling.1" > "${_man}"
        DEPENDS "${_res}/swatchling.1"
        COMMENT "Compressing the manual page")
    add_custom_target(swatchling_manpage ALL DEPENDS "${_man}")
    install(FILES "${_man}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    # Debian looks for the licence under the package name, not the project name.
    install(FILES "${_res}/linux/copyright" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/swatchling)
endif()

# The Debian package: `make package`, that is `cpack -G DEB` in the build.
set(CPACK_PACKAGE_NAME "swatchling")
set(CPACK_PACKAGE_VENDOR "Marrowby Software")
set(CPACK_PACKAGE_CONTACT "Marrowby Software <${SWATCHLING_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pick the five colours of an HTML BODY tag")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SWATCHLING_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "web")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# CPack puts the summary in front as the first line of the description.
set(CPACK_PACKAGE_DESCRIPTION
    "Swatchling edits the page background, text and link colours of an HTML BODY tag with scroll bars, hexadecimal boxes or the colour chooser, previews them live, limits them to the 216 web-safe colours on request, imports them from a pasted tag or an HTML file, and copies the finished tag or writes it into a new skeleton page.")
# dpkg-shlibdeps adds the exact libraries the program links; the list below
# adds what it cannot see: the Qt 6.4 the build needs, the platform plugins
# that show the window on X11 and natively on Wayland, the metric-compatible
# preview fonts, xdg-open for the About box's links and Qt's own catalogues,
# which put its dialogs and buttons into the program's languages. The two
# lists are merged into one entry per package by SwatchlingDebDepends.cmake
# when cpack runs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, qt6-wayland, fonts-liberation2, xdg-utils, qt6-translations-l10n")
set(CPACK_SWATCHLING_PROGRAM "${PROJECT_BINARY_DIR}/swatchling")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/SwatchlingDebDepends.cmake")
include(CPack)
