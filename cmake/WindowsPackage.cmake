# SPDX-License-Identifier: MIT
# Installs the program as a Windows program folder: the program, the Qt libraries and
# plugins it loads, the compiler's runtime libraries, the look-alike fonts and every
# license; and packs that folder as an installer (NSIS) and as a portable .zip.
set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${qt_plugins}/imageformats/qjpeg.dll ${qt_plugins}/imageformats/qico.dll
        DESTINATION imageformats)

# The compiler's runtime, which Qt's libraries and the program share, stripped of its
# debugging information (libstdc++ alone shrinks from 24 MB to 2 MB).
set(runtime_dir ${PROJECT_BINARY_DIR}/runtime)
set(runtime_files)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${source}")
        message(FATAL_ERROR "The compiler does not know where ${library} is")
    endif()
    add_custom_command(OUTPUT ${runtime_dir}/${library}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${runtime_dir}/${library} ${source}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND runtime_files ${runtime_dir}/${library})
endforeach()
add_custom_target(flendrax_runtime ALL DEPENDS ${runtime_files})
install(FILES ${runtime_files} DESTINATION .)

# The look-alike fonts; the program adds them where the designed faces are missing.
# They are also copied beside the programs in the build folder, for the tests.
set(bundled_fonts
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/adf/RomandeADFStyleStd-Regular.otf)
file(COPY ${bundled_fonts} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
install(FILES ${bundled_fonts} DESTINATION fonts)

set(licenses ${PROJECT_BINARY_DIR}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/flendrax.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/third-party.txt ${licenses}/third-party.txt COPYONLY)
foreach(pair "libqt6core6:qt" "gcc-mingw-w64-base:gcc-runtime" "mingw-w64-common:mingw-w64"
             "fonts-liberation2:fonts-liberation" "fonts-adf-romande:fonts-romande-adf")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 package)
    list(GET pair 1 name)
    configure_file(/usr/share/doc/${package}/copyright ${licenses}/${name}.txt COPYONLY)
endforeach()
install(DIRECTORY ${licenses}/ DESTINATION licenses)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Flendrax)
set(CPACK_PACKAGE_VENDOR "The Flendrax developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Work out what to charge for the vinyl a job used")
set(CPACK_PACKAGE_FILE_NAME flendrax-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Flendrax)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Flendrax)
set(CPACK_PACKAGE_EXECUTABLES flendrax "Flendrax Calculator")
set(CPACK_RESOURCE_FILE_LICENSE ${licenses}/flendrax.txt)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME "Flendrax Calculator")
set(CPACK_NSIS_DISPLAY_NAME "Flendrax Calculator")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/flendrax.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/flendrax.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME flendrax.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer that needs no administrator: it installs for the one user, under
# their own programs folder, with their Start menu entry and their uninstall entry.
# CPack's own installer script decides that by the user's group, and puts a user
# without administrator rights in their Documents; the project's script does not.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
include(CPack)
