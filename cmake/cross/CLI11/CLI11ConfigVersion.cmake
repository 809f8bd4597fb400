# The version of Debian's CLI11 headers, for find_package(CLI11 <version>) in the cross build:
# any version of the same major version, not older than the one asked for.
set(PACKAGE_VERSION "0")
if(EXISTS /usr/include/CLI/Version.hpp)
    file(STRINGS /usr/include/CLI/Version.hpp zeptu_cli11_version_line
         REGEX "#define CLI11_VERSION \"")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" PACKAGE_VERSION "${zeptu_cli11_version_line}")
endif()
string(REGEX MATCH "^[0-9]+" zeptu_cli11_major "${PACKAGE_VERSION}")
if(PACKAGE_FIND_VERSION AND (PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION OR
                             NOT zeptu_cli11_major EQUAL PACKAGE_FIND_VERSION_MAJOR))
    set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
    if(PACKAGE_VERSION VERSION_EQUAL PACKAGE_FIND_VERSION)
        set(PACKAGE_VERSION_EXACT TRUE)
    endif()
endif()
