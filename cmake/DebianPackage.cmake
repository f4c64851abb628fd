# SPDX-License-Identifier: MIT
# Installs the program like any freedesktop application and packs it as a Debian package.
include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)
set(FLENDRAX_APP_ID org.flendrax.Flendrax)
set(FLENDRAX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/flendrax)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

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
set(CPACK_PACKAGE_CONTACT "${FLENDRAX_RELEASE_MAINTAINER}")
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
