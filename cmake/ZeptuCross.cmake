# What a cross build for Windows takes differently from the native one:
# - GoogleTest built from Debian's source (package googletest, /usr/src/googletest), since
#   libgtest-dev holds native libraries only;
# - CLI11 (header-only, libcli11-dev) through cmake/cross/CLI11, which offers its headers alone;
# - the test programs run under wine, headless, in a wine prefix of this build tree.
set(CLI11_DIR ${PROJECT_SOURCE_DIR}/cmake/cross/CLI11 CACHE PATH "CLI11 package for cross builds")

set(ZEPTU_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source for cross builds")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZEPTU_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
    # GoogleTest is not our code; our warning flags would only make noise in it.
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "")
endforeach()

if(WIN32)
    find_program(ZEPTU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(ZEPTU_WINE)
        # ctest runs each test executable through this. No display is needed for console
        # programs; the prefix is created on first use. No Mono or Gecko download is attempted.
        set(CMAKE_CROSSCOMPILING_EMULATOR
            ${CMAKE_COMMAND} -E env
            WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
            WINEDEBUG=-all
            "WINEDLLOVERRIDES=mscoree,mshtml="
            ${ZEPTU_WINE})
    else()
        message(WARNING "wine not found: the Windows test programs are built but not run")
    endif()
endif()
