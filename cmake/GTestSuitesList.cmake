# SPDX-License-Identifier: MIT
# Run by cmake -P after a GoogleTest program is built (see GTestSuites.cmake): lists
# its suites and writes a ctest file with one test per suite, named
# <program>.<suite>, whose output shows only the cases that fail.
include(${args})

execute_process(COMMAND ${emulator} ${program} --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# A suite's line starts in the first column and ends with its "." (before any
# comment); its cases follow indented. Under wine the lines end in CR LF.
string(REPLACE "\r" "" listing "${listing}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
        set(suite ${CMAKE_MATCH_1})
        string(APPEND script "add_test([==[${name}.${suite}]==]")
        foreach(argument IN ITEMS ${emulator} ${program} --gtest_filter=${suite}.* --gtest_brief=1)
            string(APPEND script " [==[${argument}]==]")
        endforeach()
        string(APPEND script ")\n")
    endif()
endforeach()
if(script STREQUAL "")
    message(FATAL_ERROR "${program} lists no GoogleTest suite:\n${listing}")
endif()
file(WRITE ${output} "${script}")
