# zeptu_add_test(NAME SOURCES src... LIBS lib... [DEVICE])
#
# Builds one GoogleTest binary into build/bin and registers it with ctest. A DEVICE test does
# HID I/O against the emulated Zeptu, so it runs under umockdev-wrapper (the preload library
# must be in place before the process starts).
function(zeptu_add_test name)
    cmake_parse_arguments(ARG "DEVICE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(ARG_DEVICE)
        add_test(NAME ${name} COMMAND ${UMOCKDEV_WRAPPER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    # The umockdev preload library is loaded ahead of the ASan runtime.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 600
        ENVIRONMENT "ASAN_OPTIONS=verify_asan_link_order=0;QT_QPA_PLATFORM=offscreen")
endfunction()
