# SPDX-License-Identifier: MIT
# The version text of the Windows program file: major, a point, the minor in two digits.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/FileVersion.cmake)

foreach(case IN ITEMS "0 1 0.01" "0 10 0.10" "0 05 0.05" "1 12 1.12" "2 0 2.00" "12 99 12.99")
    separate_arguments(case)
    list(GET case 0 major)
    list(GET case 1 minor)
    list(GET case 2 expected)
    flendrax_file_version(text ${major} ${minor})
    if(NOT text STREQUAL expected)
        message(SEND_ERROR "Version ${major}.${minor} gave \"${text}\", expected \"${expected}\"")
    endif()
endforeach()
