# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows cross build (mingw-w64-x86_64.cmake) configured against this
# machine's Qt, whose headers are Linux's but take the Windows branches
# (Q_OS_WIN) under MinGW's compiler. Nothing of it can be linked: it is only
# configured, its moc and uic files made, and each source compiled with
# -fsyntax-only by scripts/windows-syntax-check, which finds the POSIX-only
# calls and the missing Windows branches.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
# Qt's libraries are Linux's shared objects, with no import library that a
# Windows link would want; the hook below names them as their own, for the
# configuration to be generated at all.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_PROJECT_Swatchling_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/windows-syntax-check-imports.cmake)
