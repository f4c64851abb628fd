# SPDX-License-Identifier: MIT

# The version text Windows shows for the program file is the major number, a point
# and the minor number in two digits: version 0.1 reads "0.01", 1.12 reads "1.12".
function(flendrax_file_version out major minor)
    if(NOT minor MATCHES "^[0-9]+$" OR minor GREATER 99)
        message(FATAL_ERROR "Minor version ${minor} does not fit the two digits of the file version")
    endif()
    math(EXPR minor "${minor}")
    if(minor LESS 10)
        set(minor "0${minor}")
    endif()
    set(${out} "${major}.${minor}" PARENT_SCOPE)
endfunction()
