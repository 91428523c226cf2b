# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE). For
# the Debian package it asks dpkg-shlibdeps for the libraries the program
# links and merges them with the hand-written Depends, one entry for each
# package with the higher of the two lower bounds, because CPack itself
# would only put the two lists one after the other: libqt6core6 (>= 6.4),
# ..., libqt6core6 (>= 6.4.0).

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
# cpack reads this file without a cmake_minimum_required of its own.
cmake_policy(VERSION 3.21)

find_program(_dpkg_shlibdeps dpkg-shlibdeps)
if(NOT _dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps is missing (package dpkg-dev; scripts/bootstrap installs it)")
endif()

# dpkg-shlibdeps wants to be run from a source package: an empty control
# file is enough.
set(_work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${_work}/debian")
file(WRITE "${_work}/debian/control" "")
execute_process(
    COMMAND "${_dpkg_shlibdeps}" -O "-e${CPACK_SWATCHLING_PROGRAM}"
    WORKING_DIRECTORY "${_work}"
    OUTPUT_VARIABLE _shlibdeps
    ERROR_VARIABLE _shlibdeps_errors
    RESULT_VARIABLE _shlibdeps_result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _shlibdeps_result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${_shlibdeps_errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" _shlibdeps "${_shlibdeps}")

# Entries in the order they first appear, the hand-written ones first; an
# entry is "name" or "name (>= version)".
set(_names "")
foreach(_entry IN LISTS CPACK_DEBIAN_PACKAGE_DEPENDS _shlibdeps)
    # The lists are comma-separated; CMake lists are not.
    string(REPLACE "," ";" _parts "${_entry}")
    foreach(_part IN LISTS _parts)
        string(STRIP "${_part}" _part)
        if(_part STREQUAL "")
            continue()
        endif()
        if(_part MATCHES "^([^ (]+) *\\(>= *([^)]+)\\)$")
            set(_name "${CMAKE_MATCH_1}")
            set(_version "${CMAKE_MATCH_2}")
        else()
            # Alternatives or other relations are kept as they are.
            set(_name "${_part}")
            set(_version "")
        endif()
        string(MAKE_C_IDENTIFIER "${_name}" _key)
        if(NOT _name IN_LIST _names)
            list(APPEND _names "${_name}")
            set(_bound_${_key} "${_version}")
        elseif(_version AND (NOT _bound_${_key} OR _version VERSION_GREATER _bound_${_key}))
            set(_bound_${_key} "${_version}")
        endif()
    endforeach()
endforeach()

set(_merged "")
foreach(_name IN LISTS _names)
    string(MAKE_C_IDENTIFIER "${_name}" _key)
    if(_bound_${_key})
        list(APPEND _merged "${_name} (>= ${_bound_${_key}})")
    else()
        list(APPEND _merged "${_name}")
    endif()
endforeach()
list(JOIN _merged ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
