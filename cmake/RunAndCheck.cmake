# Runs one program as a user would and checks how it ended, for tests of whole programs.
#
#   cmake -DPROGRAM=<file> [-DARGS=a|b|...] [-DLAUNCHER=<program>|<arg>|...]
#         -DEXPECT_STATUS=<n> [-DEXPECT_STDOUT=<regex>] [-DEXPECT_STDERR=<regex>]
#         [-DEXPECT_FILE=<file> -DEXPECT_FILE_SIZE=<bytes>] -P RunAndCheck.cmake
#
# Lists are separated by "|" (ctest would split ";" itself). LAUNCHER runs the program (wine
# for a Windows program). Checks the exit status and that each output matches its regular
# expression; CR LF line ends (a Windows console's) are read as LF first; EXPECT_FILE, removed
# before the run, must then exist with EXPECT_FILE_SIZE bytes. Prints what the program said on
# failure.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" launcher "${LAUNCHER}")
if(DEFINED EXPECT_FILE)
    file(REMOVE "${EXPECT_FILE}")
endif()
execute_process(COMMAND ${launcher} ${PROGRAM} ${args}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                TIMEOUT 120)
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")
set(failures "")
if(NOT "${status}" STREQUAL "${EXPECT_STATUS}")
    string(APPEND failures "exit status ${status}, expected ${EXPECT_STATUS}\n")
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
    string(APPEND failures "standard output does not match \"${EXPECT_STDOUT}\"\n")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
    string(APPEND failures "standard error does not match \"${EXPECT_STDERR}\"\n")
endif()
if(DEFINED EXPECT_FILE)
    if(NOT EXISTS "${EXPECT_FILE}")
        string(APPEND failures "${EXPECT_FILE} was not written\n")
    else()
        file(SIZE "${EXPECT_FILE}" size)
        if(NOT size EQUAL EXPECT_FILE_SIZE)
            string(APPEND failures "${EXPECT_FILE}: ${size} bytes, expected ${EXPECT_FILE_SIZE}\n")
        endif()
    endif()
endif()
if(failures)
    message(FATAL_ERROR "${PROGRAM} ${args}:\n${failures}--- stdout:\n${out}--- stderr:\n${err}")
endif()
