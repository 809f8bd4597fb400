# zeptu_add_test(NAME SOURCES src... LIBS lib... LABEL label [DEVICE])
#
# Builds one GoogleTest binary into build/bin and registers each of its test cases with ctest
# (gtest_discover_tests, listed when ctest starts), so ctest -j runs cases side by side and
# reports each one. LABEL is the ctest label of every case (core, device or window); ctest -L
# selects by it. A DEVICE test does HID I/O against the emulated Zeptu, so its cases, and the
# listing of them, run under umockdev-wrapper (the preload library must be in place before the
# process starts).
include(GoogleTest)

# Every case, and the listing of the cases, runs with this environment: the umockdev preload
# library is loaded ahead of the ASan runtime; window tests draw offscreen (the window test
# binaries make their QApplication before listing).
set(ZEPTU_TEST_ENVIRONMENT ASAN_OPTIONS=verify_asan_link_order=0 QT_QPA_PLATFORM=offscreen)
# env(1) rather than cmake -E env: it starts five times faster, and it starts once per case.
find_program(ZEPTU_ENV_PROGRAM env REQUIRED)

function(zeptu_add_test name)
    cmake_parse_arguments(ARG "DEVICE" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        message(FATAL_ERROR "zeptu_add_test(${name}): LABEL is required (core, device or window)")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)

    # gtest_discover_tests starts the binary through the target's CROSSCOMPILING_EMULATOR, both
    # to list the cases and to run each; that launcher sets the environment (its PROPERTIES
    # cannot carry an ENVIRONMENT of two variables, and the listing needs it too).
    set(launcher ${ZEPTU_ENV_PROGRAM} ${ZEPTU_TEST_ENVIRONMENT})
    if(ARG_DEVICE)
        list(APPEND launcher ${UMOCKDEV_WRAPPER})
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600)
endfunction()
