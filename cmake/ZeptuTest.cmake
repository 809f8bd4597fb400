# zeptu_add_test(NAME SOURCES src... LIBS lib... LABEL label [DEVICE] [LAUNCHER program args...])
#
# Builds one GoogleTest binary into build/bin and registers each of its test cases with ctest
# (gtest_discover_tests, listed when ctest starts), so ctest -j runs cases side by side and
# reports each one (the whole binary is one test when ZEPTU_TEST_EACH_CASE is OFF). LABEL is
# the ctest label of every case (core, device or window); ctest -L selects by it. A DEVICE test
# does HID I/O against the emulated Zeptu, so its cases, and the listing of them, run under
# umockdev-wrapper (the preload library must be in place before the process starts). LAUNCHER
# replaces the usual way of starting the program (the test environment, wine in a cross build).
include(GoogleTest)

# Every case, and the listing of the cases, runs with this environment: the umockdev preload
# library is loaded ahead of the ASan runtime; window tests draw offscreen (the window test
# binaries make their QApplication before listing).
set(ZEPTU_TEST_ENVIRONMENT ASAN_OPTIONS=verify_asan_link_order=0 QT_QPA_PLATFORM=offscreen)
# env(1) rather than cmake -E env: it starts five times faster, and it starts once per case.
# On Windows (MSVC, untested here) there is no env(1): cmake -E env does the same.
if(CMAKE_HOST_WIN32)
    set(ZEPTU_ENV_PROGRAM ${CMAKE_COMMAND} -E env)
else()
    find_program(ZEPTU_ENV_PROGRAM env REQUIRED)
endif()

# A sanitizer process takes a few tenths of a second to start on a loaded 2-core machine; for
# some 340 cases that made the sanitizer run five times slower (24 s -> 126 s). There each
# binary stays one ctest test; the normal build reports every case.
# The same holds for a Windows build, where every case would start wine once more.
if(ZEPTU_SANITIZE OR CMAKE_CROSSCOMPILING)
    set(zeptu_each_case_default OFF)
else()
    set(zeptu_each_case_default ON)
endif()
option(ZEPTU_TEST_EACH_CASE "Register every GoogleTest case as its own ctest test"
       ${zeptu_each_case_default})

function(zeptu_add_test name)
    cmake_parse_arguments(ARG "DEVICE" "LABEL" "SOURCES;LIBS;LAUNCHER" ${ARGN})
    if(NOT ARG_LABEL)
        message(FATAL_ERROR "zeptu_add_test(${name}): LABEL is required (core, device or window)")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)

    # gtest_discover_tests starts the binary through the target's CROSSCOMPILING_EMULATOR, both
    # to list the cases and to run each; that launcher sets the environment (its PROPERTIES
    # cannot carry an ENVIRONMENT of two variables, and the listing needs it too).
    # In a Windows cross build the program itself runs under wine (cmake/ZeptuCross.cmake).
    set(launcher ${ZEPTU_ENV_PROGRAM} ${ZEPTU_TEST_ENVIRONMENT} ${ZEPTU_CROSS_RUNNER})
    if(ARG_DEVICE)
        list(APPEND launcher ${UMOCKDEV_WRAPPER})
    endif()
    if(ARG_LAUNCHER)
        set(launcher ${ARG_LAUNCHER})
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
    if(ZEPTU_TEST_EACH_CASE)
        gtest_discover_tests(${name}
            TEST_PREFIX "${name}."
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            NO_PRETTY_VALUES
            PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600)
    else()
        add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600)
    endif()
    if(CMAKE_CROSSCOMPILING AND WIN32)
        # Under wine, in the prefix that tests/windows sets up (the HID stand-in in place).
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED zeptu_wine_prefix)
    endif()
endfunction()
