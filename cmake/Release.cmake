# SPDX-License-Identifier: MIT
# packaging/changelog is the one record of releases. Its newest entry is this version's:
# the packages, the AppStream release and the manual page take their date and notes from
# it. It is read here, with CMake alone, so that no platform needs Debian's tools to build.
set(FLENDRAX_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FLENDRAX_CHANGELOG})
file(READ ${FLENDRAX_CHANGELOG} changelog)

# The newest entry: "name (version) ...", its bullets, and " -- Maintainer  Day, D Mon YYYY ...".
if(NOT changelog MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)[^\n]*\n\n(.*)")
    message(FATAL_ERROR "packaging/changelog: the first line is not an entry's heading")
endif()
set(release_version "${CMAKE_MATCH_1}")
set(rest "${CMAKE_MATCH_2}")
if(NOT rest MATCHES "^(.*)\n\n -- ([^\n]*[^ \n])  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry has no trailer line")
endif()
set(changes "${CMAKE_MATCH_1}")
set(FLENDRAX_RELEASE_MAINTAINER "${CMAKE_MATCH_2}")
set(day "${CMAKE_MATCH_3}")
set(month_name "${CMAKE_MATCH_4}")
set(year "${CMAKE_MATCH_5}")
# A later entry's trailer is not this entry's.
string(REGEX REPLACE "\n\n -- .*" "" changes "${changes}")

if(NOT release_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: the newest entry is for ${release_version}, the project is "
                        "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
if(month LESS 0)
    message(FATAL_ERROR "packaging/changelog: no month is called ${month_name}")
endif()
math(EXPR month "${month} + 1")
foreach(part month day)
    string(LENGTH "${${part}}" length)
    if(length LESS 2)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(FLENDRAX_RELEASE_DATE "${year}-${month}-${day}")

# The entry's bullets become the AppStream release notes, one list item each.
string(REPLACE "&" "&amp;" changes "${changes}")
string(REPLACE "<" "&lt;" changes "${changes}")
string(REPLACE ">" "&gt;" changes "${changes}")
string(REGEX REPLACE "\n +([^ *])" " \\1" changes "${changes}")
string(REGEX REPLACE "(^|\n) *\\* " "</li>\n          <li>" changes "${changes}")
string(REGEX REPLACE "^</li>\n *(.*)$" "\\1</li>" changes "${changes}")
set(FLENDRAX_RELEASE_NOTES "${changes}")
