# Checks one Debian package that cpack built into DEB_DIR (cmake -P, run by ctest):
#
#   -D DEB_DIR=dir -D PACKAGE=name -D VERSION=v -D EXPECTED=file
#      [-D DEPENDS=a,b] [-D NOT_DEPENDS=c,d] [-D HINT_RULE=/path -D HINT_PROGRAMS=p,q]
#       lists the package (dpkg-deb -c), checks its control fields (Package, Version; Depends,
#       from dpkg-shlibdeps and the package's own, names every package of DEPENDS and none of
#       NOT_DEPENDS), unpacks it into a scratch root (dpkg -x) and checks that it holds exactly
#       the files listed in EXPECTED (one a line, relative to /). With HINT_RULE, each program
#       of HINT_PROGRAMS (relative to /) names that path, the udev rule in its hint about a
#       refused open, and the package holds the rule there;
#   -D DEB_DIR=dir -D PACKAGE=name -D VERSION=v -D LINTIAN=lintian
#       runs lintian on it and fails on any error or warning, and on any hardening tag (which
#       lintian reports only as information).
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
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --info ${deb}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lintian reports errors or warnings in ${deb}")
    endif()
    if(output MATCHES "[^\n]*hardening-[^\n]*")
        message(FATAL_ERROR "lintian finds the programs in ${deb} not hardened: ${CMAKE_MATCH_0}")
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
string(REPLACE "," ";" DEPENDS "${DEPENDS}")
string(REPLACE "," ";" NOT_DEPENDS "${NOT_DEPENDS}")
foreach(package ${DEPENDS})
    if(NOT Depends MATCHES "(^|, )${package}( |,|$)")
        message(FATAL_ERROR "Depends does not name ${package}: '${Depends}'")
    endif()
endforeach()
foreach(package ${NOT_DEPENDS})
    if(Depends MATCHES "(^|, )${package}( |,|$)")
        message(FATAL_ERROR "Depends names ${package}, which ${PACKAGE} must not need: "
                            "'${Depends}'")
    endif()
endforeach()

set(root ${DEB_DIR}/root-${PACKAGE})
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
file(GLOB_RECURSE held LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(REMOVE_ITEM held ${expected})
if(held)
    list(JOIN held "\n  " held)
    message(FATAL_ERROR "in ${deb} but not meant for it:\n  ${held}")
endif()
list(LENGTH expected count)
message("${deb} holds the ${count} expected files and no others")

if(HINT_RULE)
    string(REGEX REPLACE "^/+" "" rule "${HINT_RULE}")
    if(NOT EXISTS ${root}/${rule})
        message(FATAL_ERROR "${deb} does not hold the udev rule at ${HINT_RULE}")
    endif()
    string(REPLACE "," ";" HINT_PROGRAMS "${HINT_PROGRAMS}")
    foreach(program ${HINT_PROGRAMS})
        file(STRINGS ${root}/${program} named REGEX "70-zeptu\\.rules")
        string(FIND "${named}" "${HINT_RULE}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "/${program} does not name the installed udev rule ${HINT_RULE} "
                                "(it names: '${named}')")
        endif()
    endforeach()
    message("${HINT_PROGRAMS} name the udev rule the package installs, ${HINT_RULE}")
endif()
