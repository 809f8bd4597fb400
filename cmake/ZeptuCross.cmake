# What a cross build for Windows takes differently from the native one:
# - GoogleTest built from Debian's source (package googletest, /usr/src/googletest), since
#   libgtest-dev holds native libraries only;
# - header-only libraries (CLI11, nlohmann_json) from Debian's packages, their headers alone;
# - the test programs run under wine, headless, in a wine prefix of this build tree.
include(CMakePackageConfigHelpers)

# zeptu_cross_header_package(PACKAGE TARGET SUBDIR)
# Makes find_package(PACKAGE) find Debian's header-only PACKAGE as TARGET, whose include path
# holds /usr/include/SUBDIR alone: Debian's own package file names all of /usr/include, where the
# host's C library would shadow mingw's. Its version is the one Debian's package file states.
function(zeptu_cross_header_package package target subdir)
    set(headers /usr/include/${subdir})
    file(GLOB version_files /usr/share/cmake/${package}/*ConfigVersion.cmake
                            /usr/lib/cmake/${package}/*ConfigVersion.cmake)
    if(NOT EXISTS ${headers} OR NOT version_files)
        return()  # find_package then says what is missing
    endif()
    list(GET version_files 0 version_file)
    file(STRINGS ${version_file} version_line REGEX "set\\(PACKAGE_VERSION \"")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" version "${version_line}")

    set(include ${CMAKE_BINARY_DIR}/cross-include/${package})
    if(NOT EXISTS ${include}/${subdir})
        file(MAKE_DIRECTORY ${include})
        file(CREATE_LINK ${headers} ${include}/${subdir} SYMBOLIC)
    endif()
    string(TOLOWER ${package} name)
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${name}-config.cmake
         "if(NOT TARGET ${target})\n"
         "    add_library(${target} INTERFACE IMPORTED)\n"
         "    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include})\n"
         "endif()\n")
    write_basic_package_version_file(
        ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${name}-config-version.cmake
        VERSION ${version} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
endfunction()

zeptu_cross_header_package(CLI11 CLI11::CLI11 CLI)
zeptu_cross_header_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann)

set(ZEPTU_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source for cross builds")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZEPTU_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
    # GoogleTest is not our code; our warning flags would only make noise in it.
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "")
endforeach()

if(WIN32)
    find_program(ZEPTU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    find_program(ZEPTU_ENV_PROGRAM env REQUIRED)
    find_program(ZEPTU_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine
                 NO_CMAKE_FIND_ROOT_PATH)
    if(ZEPTU_WINE)
        # Runs a Windows program: headless (console programs need no display), quiet, in a
        # prefix of this build tree that the fixture zeptu_wine_prefix sets up (tests/windows:
        # wineboot, no Mono or Gecko, the test-only cfgmgr32 stand-in that hidapi needs under
        # wine 8.0, loaded instead of wine's own). zeptu_add_test puts it behind its own
        # environment; CMAKE_CROSSCOMPILING_EMULATOR serves every other test of a Windows
        # program.
        set(ZEPTU_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
        set(ZEPTU_WINE_ENVIRONMENT
            WINEPREFIX=${ZEPTU_WINE_PREFIX}
            WINEDEBUG=-all
            WINEDLLOVERRIDES=cfgmgr32=n
            WINE=${ZEPTU_WINE}
            WINESERVER=${ZEPTU_WINESERVER})
        set(ZEPTU_CROSS_RUNNER ${ZEPTU_WINE_ENVIRONMENT} ${ZEPTU_WINE})
        set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEPTU_ENV_PROGRAM} ${ZEPTU_CROSS_RUNNER})
    else()
        message(WARNING "wine not found: the Windows test programs are built but not run")
    endif()
endif()
