# SPDX-License-Identifier: MIT
# Installs the program like any freedesktop application and packs it as a Debian package.
set(FLENDRAX_APP_ID org.flendrax.Flendrax)
set(FLENDRAX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/flendrax)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# packaging/changelog is the one record of releases. Its newest entry is this version's:
# the package, the AppStream release and the manual page take their date and notes from it.
find_program(FLENDRAX_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/changelog)
function(flendrax_changelog_field field out)
    execute_process(COMMAND ${FLENDRAX_PARSECHANGELOG} -l ${packaging}/changelog -S ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

flendrax_changelog_field(Version release_version)
if(NOT release_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: the newest entry is for ${release_version}, the project is "
                        "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
flendrax_changelog_field(Timestamp release_timestamp)
execute_process(COMMAND date -u -d @${release_timestamp} +%Y-%m-%d
                OUTPUT_VARIABLE FLENDRAX_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
flendrax_changelog_field(Maintainer release_maintainer)

# The entry's bullets become the AppStream release notes, one list item each.
flendrax_changelog_field(Changes changes)
string(REGEX REPLACE "^\n?[^\n]*\n\\.\n" "" changes "${changes}")
string(REPLACE "&" "&amp;" changes "${changes}")
string(REPLACE "<" "&lt;" changes "${changes}")
string(REPLACE ">" "&gt;" changes "${changes}")
string(REGEX REPLACE "\n +([^ *])" " \\1" changes "${changes}")
string(REGEX REPLACE "(^|\n) *\\* " "</li>\n          <li>" changes "${changes}")
string(REGEX REPLACE "^</li>\n *(.*)$" "\\1</li>" changes "${changes}")
set(FLENDRAX_RELEASE_NOTES "${changes}")

configure_file(${packaging}/${FLENDRAX_APP_ID}.metainfo.xml.in ${FLENDRAX_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/flendrax.1.in flendrax.1 @ONLY)

# The changelog and the manual page go into the package compressed as Debian wants them:
# gzip at its best, without the name and time of the file.
function(flendrax_gzip source name)
    add_custom_command(OUTPUT ${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
        COMMAND gzip -9nf ${name}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
endfunction()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
flendrax_gzip(${packaging}/changelog doc/changelog)
flendrax_gzip(${PROJECT_BINARY_DIR}/flendrax.1 doc/flendrax.1)
add_custom_target(flendrax_docs ALL DEPENDS doc/changelog.gz doc/flendrax.1.gz)

install(FILES packaging/${FLENDRAX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${FLENDRAX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_BINARY_DIR}/doc/flendrax.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${FLENDRAX_DOCDIR})

# Stripping also drops the compiler's .comment notes, as Debian's own packaging tools do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                                \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:flendrax>
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flendrax)
set(CPACK_PACKAGE_VENDOR "The Flendrax developers")
set(CPACK_PACKAGE_CONTACT "${release_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Work out what to charge for the vinyl a job used")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop calculator for people who cut vinyl to order.\n\
For up to three colors of vinyl, type the roll length, the roll price\n\
and the inches used, pick a profit and read what to charge, worked out\n\
to the cent.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY flendrax)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The library dependencies come from the binary itself, through dpkg-shlibdeps;
# the fonts the window is laid out with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-adf-romande")
set(CPACK_STRIP_FILES ON)
include(CPack)
