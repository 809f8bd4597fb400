# Fuzzing with libFuzzer (clang only).
#
# zeptu_add_fuzz_target(NAME SOURCE [LIBS lib...])
#
# SOURCE holds one entry point `int Function(const std::uint8_t* data, std::size_t size)` and
# names it once with ZEPTU_FUZZ_ENTRY(Function) (fuzz/FuzzTarget.h). Every target is compiled into
# zeptu_fuzz_replay_tests, which runs each file of fuzz/corpus/NAME/ through the entry point with
# the normal compiler; with ZEPTU_FUZZ=ON it is also built as the libFuzzer program
# bin/zeptu-fuzz-NAME. `make fuzz` runs every such program.
if(ZEPTU_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZEPTU_FUZZ needs clang (cmake -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    # Coverage for libFuzzer everywhere; its main() only in the fuzz programs.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(zeptu_add_fuzz_target name source)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    target_sources(zeptu_fuzz_replay_tests PRIVATE ${path})
    set_source_files_properties(${path} TARGET_DIRECTORY zeptu_fuzz_replay_tests
        PROPERTIES COMPILE_DEFINITIONS "ZEPTU_FUZZ_NAME=\"${name}\"")
    target_link_libraries(zeptu_fuzz_replay_tests PRIVATE ${ARG_LIBS})
    if(ZEPTU_FUZZ)
        add_executable(zeptu-fuzz-${name} ${path})
        target_compile_definitions(zeptu-fuzz-${name} PRIVATE ZEPTU_LIBFUZZER
                                   ZEPTU_FUZZ_NAME="${name}")
        target_include_directories(zeptu-fuzz-${name} PRIVATE ${PROJECT_SOURCE_DIR})
        target_link_libraries(zeptu-fuzz-${name} PRIVATE ${ARG_LIBS})
        target_link_options(zeptu-fuzz-${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(zeptu-fuzz zeptu-fuzz-${name})
    endif()
endfunction()
