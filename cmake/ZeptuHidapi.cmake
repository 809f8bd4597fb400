# The target zeptu_hidapi: the hidapi library that device/hidapi builds on.
#
# Linux: Debian's libhidapi-dev, hidraw backend (pkg-config hidapi-hidraw).
# Windows, cross build: hidapi's Windows backend, windows/hid.c from ZEPTU_HIDAPI_WINDOWS_SOURCE
# (Debian's hidapi source package, unpacked by scripts/fetch-hidapi-source), built here as a
# static library. It loads hid.dll and cfgmgr32.dll itself at run time, so it links nothing else.
# Windows, native (MSVC): hidapi's own CMake package, e.g. from vcpkg (vcpkg.json).
if(WIN32 AND NOT ZEPTU_HIDAPI_WINDOWS_SOURCE)
    find_package(hidapi CONFIG REQUIRED)
    # Some packagings export include/ rather than include/hidapi; <hidapi.h> must resolve.
    find_path(ZEPTU_HIDAPI_INCLUDE_DIR hidapi.h PATH_SUFFIXES hidapi REQUIRED)
    add_library(zeptu_hidapi INTERFACE)
    target_link_libraries(zeptu_hidapi INTERFACE hidapi::hidapi)
    target_include_directories(zeptu_hidapi INTERFACE ${ZEPTU_HIDAPI_INCLUDE_DIR})
elseif(WIN32)
    if(NOT EXISTS "${ZEPTU_HIDAPI_WINDOWS_SOURCE}/windows/hid.c")
        message(FATAL_ERROR "ZEPTU_HIDAPI_WINDOWS_SOURCE must name an unpacked hidapi source "
                            "(with windows/hid.c); scripts/fetch-hidapi-source fetches one")
    endif()
    enable_language(C)
    add_library(zeptu_hidapi STATIC ${ZEPTU_HIDAPI_WINDOWS_SOURCE}/windows/hid.c)
    target_include_directories(zeptu_hidapi SYSTEM PUBLIC ${ZEPTU_HIDAPI_WINDOWS_SOURCE}/hidapi
                                                          ${ZEPTU_HIDAPI_WINDOWS_SOURCE}/windows)
    # Not our code: its own warnings are not ours to mend.
    target_compile_options(zeptu_hidapi PRIVATE -w)
else()
    pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
    add_library(zeptu_hidapi INTERFACE)
    target_link_libraries(zeptu_hidapi INTERFACE PkgConfig::HIDAPI)
endif()
