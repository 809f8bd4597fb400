# Hardening of the optimised builds (Release, RelWithDebInfo, MinSizeRel), the flags Debian's
# dpkg-buildflags gives with hardening=+all: fortified C library calls (which need
# optimisation, hence not in Debug), a stack protector, format string checks, and on ELF
# platforms a read-only relocation table resolved at start-up (relro, bind-now) and
# position-independent executables. MinGW's PE linker knows neither relro nor bind-now (a PE
# image is relocated by the loader anyway), so those stay Linux-only.
#
# Not in a sanitizer or fuzzing build: AddressSanitizer replaces the checks fortify makes, and
# those builds are never shipped. Not with MSVC, whose /GS and /guard flags are its own.
if(MSVC OR ZEPTU_SANITIZE OR ZEPTU_FUZZ)
    return()
endif()

set(zeptu_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options(
    "$<${zeptu_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${zeptu_optimised}:-fstack-protector-strong>"
    "$<${zeptu_optimised}:-Wformat;-Werror=format-security>")
# The stack protector's run time (libssp on MinGW) comes with the flag at link time.
add_link_options("$<${zeptu_optimised}:-fstack-protector-strong>")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options("$<${zeptu_optimised}:-Wl,-z,relro;-Wl,-z,now>")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
