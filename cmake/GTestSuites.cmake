# SPDX-License-Identifier: MIT
# One ctest entry per GoogleTest suite of a test program, rather than one per case:
# a run then starts one process per suite, and a failing entry's output names the
# failing cases. The suites are read off the program right after it is built, with
# --gtest_list_tests (under the cross-compiling emulator when there is one).

set(FLENDRAX_GTEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuitesList.cmake)

function(flendrax_add_gtest_suites target)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
    get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
    # Bracket arguments keep an emulator given as a list whole.
    file(GENERATE OUTPUT ${base}_suites_args.cmake CONTENT
"set(name [==[${target}]==])
set(program [==[$<TARGET_FILE:${target}>]==])
set(emulator [==[${emulator}]==])
set(output [==[${base}_suites.cmake]==])
")
    add_custom_command(TARGET ${target} POST_BUILD
        BYPRODUCTS ${base}_suites.cmake
        COMMAND ${CMAKE_COMMAND} -D args=${base}_suites_args.cmake -P ${FLENDRAX_GTEST_LIST_SCRIPT}
        VERBATIM)
    file(WRITE ${base}_include.cmake
"if(EXISTS [==[${base}_suites.cmake]==])
    include([==[${base}_suites.cmake]==])
else()
    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
