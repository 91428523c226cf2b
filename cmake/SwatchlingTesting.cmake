# SPDX-License-Identifier: GPL-3.0-or-later
# One place that knows how a test is added, so that no test repeats its
# environment. Every test gets a settings folder of its own under the build
# tree and never touches the real home.

# GoogleTest built from its sources with this build's compiler, where the
# system's copy does not fit: a cross build for Windows, or one against
# another C++ library (libc++). Debian keeps the sources in /usr/src/googletest.
set(SWATCHLING_GTEST_SOURCE "" CACHE PATH "Build GoogleTest from these sources instead of finding it")

macro(_swatchling_find_gtest)
    if(NOT TARGET GTest::gtest)
        if(SWATCHLING_GTEST_SOURCE)
            set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
            set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
            add_subdirectory(${SWATCHLING_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
            if(NOT TARGET GTest::gtest)
                add_library(GTest::gtest ALIAS gtest)
                add_library(GTest::gtest_main ALIAS gtest_main)
            endif()
        else()
            find_package(GTest REQUIRED)
        endif()
    endif()
endmacro()

# swatchling_add_gtest(<name> SOURCES ... [LIBS ...])
#   A GoogleTest executable; each TEST becomes a CTest test of its own. In a
#   cross build the program is one CTest test, run through the emulator
#   (Wine), whose start costs seconds: GoogleTest's own runner reports each
#   case. The program is linked statically there, so that it needs no DLL
#   of the compiler's.
function(swatchling_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    _swatchling_find_gtest()
    include(GoogleTest)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    set(environment "SWATCHLING_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(CMAKE_CROSSCOMPILING)
        if(MINGW)
            target_link_options(${name} PRIVATE -static)
        endif()
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        list(APPEND environment "WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix")
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()

# The environment and time limit of every Qt test run: the offscreen
# platform, a home of its own under the build tree, the test data, English
# whatever the developer's desktop speaks, and any VAR=VALUE entries given
# after the test's name, which come last and so win.
function(_swatchling_set_qtest_properties name)
    set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}.home")
    set(environment
        "QT_QPA_PLATFORM=offscreen" "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config"
        "XDG_DATA_HOME=${home}/.local/share" "XDG_RUNTIME_DIR=${home}/run"
        "SWATCHLING_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
        "LANG=C.UTF-8" "LANGUAGE=" "LC_ALL=" "LC_MESSAGES=" ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()

# swatchling_add_qtest(<name> SOURCES ... [LIBS ...] [RUN_WITH command ...])
#   A QtTest executable run on the offscreen platform, one CTest test.
#   RUN_WITH names a script that starts what the test needs (a display, a
#   session bus) and then runs the test executable given as its last argument.
function(swatchling_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;RUN_WITH" ${ARGN})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${ARG_RUN_WITH} $<TARGET_FILE:${name}>)
    _swatchling_set_qtest_properties(${name})
endfunction()

# swatchling_add_qtest_run(<test name> <qtest target> [VAR=VALUE ...]
#                          [RUN_WITH command ...])
#   Another CTest run of a test added by swatchling_add_qtest, with more
#   environment, for example at another scale, and its own RUN_WITH.
function(swatchling_add_qtest_run name target)
    cmake_parse_arguments(ARG "" "" "RUN_WITH" ${ARGN})
    add_test(NAME ${name} COMMAND ${ARG_RUN_WITH} $<TARGET_FILE:${target}>)
    _swatchling_set_qtest_properties(${name} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# swatchling_add_script_test(<name> COMMAND command ... [VAR=VALUE ...])
#   A script that drives the built program from outside, with the same
#   environment as the Qt tests. Exit status 77 is a skip; the script says
#   why (a tool that is not installed, say).
function(swatchling_add_script_test name)
    cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    _swatchling_set_qtest_properties(${name} ${ARG_UNPARSED_ARGUMENTS})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
