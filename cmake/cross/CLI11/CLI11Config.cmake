# CLI11 for the Windows cross build: Debian's libcli11-dev is header-only, but its own package
# file names all of /usr/include, where the host's C library would shadow mingw's. This one
# offers CLI11::CLI11 with CLI11's headers alone (a link to /usr/include/CLI).
set(zeptu_cli11_headers /usr/include/CLI)
if(NOT EXISTS ${zeptu_cli11_headers}/CLI.hpp)
    set(CLI11_FOUND FALSE)
    set(CLI11_NOT_FOUND_MESSAGE "${zeptu_cli11_headers}/CLI.hpp missing (Debian package libcli11-dev)")
    return()
endif()
set(zeptu_cli11_include ${CMAKE_BINARY_DIR}/cross-include/cli11)
if(NOT EXISTS ${zeptu_cli11_include}/CLI)
    file(MAKE_DIRECTORY ${zeptu_cli11_include})
    file(CREATE_LINK ${zeptu_cli11_headers} ${zeptu_cli11_include}/CLI SYMBOLIC)
endif()
if(NOT TARGET CLI11::CLI11)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${zeptu_cli11_include})
endif()
set(CLI11_FOUND TRUE)
