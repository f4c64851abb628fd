# Installs the program like any freedesktop application and packs it as a .deb.
set(FLENDRAX_APP_ID org.flendrax.Flendrax)
install(FILES packaging/${FLENDRAX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${FLENDRAX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flendrax)
set(CPACK_PACKAGE_VENDOR "Flendrax")
set(CPACK_PACKAGE_CONTACT "Flendrax maintainers <maintainers@flendrax.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Work out what to charge for the vinyl a job used")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop calculator for people who cut vinyl to order.\n\
For up to three colours of vinyl, type the roll length, the roll price\n\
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
