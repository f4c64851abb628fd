# SPDX-License-Identifier: MIT
# Started with no display to open its window on, the program says so plainly and
# fails at once; asked for a platform that needs no display, it starts all the same.
# Usage: cmake -D program=PATH -P no-display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

execute_process(COMMAND ${program} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
set(expected "flendrax: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set.
Start Flendrax from a desktop session.
")
if(NOT result STREQUAL "1" OR NOT errors STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR "Without a display: exit status \"${result}\", output \"${output}\", "
                        "errors:\n${errors}\nexpected exit status 1 and only:\n${expected}")
endif()

# Still running after two seconds: the window is up, on a screen of its own.
execute_process(COMMAND ${program} -platform offscreen RESULT_VARIABLE result ERROR_VARIABLE errors
                TIMEOUT 2)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "With -platform offscreen: exit status \"${result}\", errors:\n${errors}")
endif()
