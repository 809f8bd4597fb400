# Cross build for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64-posix).
#
#   cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
#
# The POSIX threads variant of the compilers, because std::thread and std::mutex need it.
# libstdc++, libgcc and winpthread are linked statically, so the .exe files run (under wine
# or on Windows) without any mingw DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZEPTU_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEPTU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEPTU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEPTU_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${ZEPTU_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZEPTU_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries of the target only from the mingw sysroot; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZEPTU_MINGW_TRIPLET})
# Qt for Windows (scripts/build-qt-windows), when given: a root of the target's packages too.
# Its build also needs QT_HOST_PATH (the host's Qt tools, /usr) and QT_HOST_PATH_CMAKE_DIR.
if(ZEPTU_QT_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ZEPTU_QT_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static also takes winpthread as an archive (it would otherwise be libwinpthread-1.dll).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
