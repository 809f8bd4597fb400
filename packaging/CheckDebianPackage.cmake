# Checks the Debian package that cpack built into DEB_DIR (cmake -P, run by ctest):
#
#   -D DEB_DIR=dir -D PACKAGE=name -D VERSION=v -D EXPECTED=file
#       lists the package (dpkg-deb -c), checks its control fields (Package, Version, and
#       Depends from dpkg-shlibdeps naming hidapi and Qt), unpacks it into a scratch root
#       (dpkg -x) and checks that every path in EXPECTED (one a line, relative to /) is there;
#   -D DEB_DIR=dir -D PACKAGE=name -D VERSION=v -D LINTIAN=lintian
#       runs lintian on it and fails on any error.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(GLOB debs ${DEB_DIR}/${PACKAGE}_${VERSION}_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one ${PACKAGE}_${VERSION}_*.deb in ${DEB_DIR}, found: ${debs}")
endif()
set(deb ${debs})

if(LINTIAN)
    # Errors fail; warnings are shown for whoever reads the log.
    execute_process(COMMAND ${LINTIAN} --fail-on error --info ${deb} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lintian reports errors in ${deb}")
    endif()
    return()
endif()

run(dpkg-deb -c ${deb})
message("${output}")

foreach(field Package Version Depends)
    run(dpkg-deb -f ${deb} ${field})
    string(STRIP "${output}" ${field})
    message("${field}: ${${field}}")
endforeach()
if(NOT Package STREQUAL PACKAGE)
    message(FATAL_ERROR "Package is '${Package}', not '${PACKAGE}'")
endif()
if(NOT Version STREQUAL VERSION)
    message(FATAL_ERROR "Version is '${Version}', not the project's '${VERSION}'")
endif()
foreach(library libhidapi-hidraw0 libqt6widgets6)
    if(NOT Depends MATCHES "(^|, )${library}( |,|$)")
        message(FATAL_ERROR "Depends does not name ${library}: '${Depends}'")
    endif()
endforeach()

set(root ${DEB_DIR}/root)
file(REMOVE_RECURSE ${root})
run(dpkg -x ${deb} ${root})
file(STRINGS ${EXPECTED} expected)
set(missing "")
foreach(path ${expected})
    if(NOT EXISTS ${root}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "missing from ${deb}:\n  ${missing}")
endif()
list(LENGTH expected count)
message("all ${count} expected files are in ${deb}")
