# SPDX-License-Identifier: MIT
# Building for Windows on Linux: the build's own tools and the tests run under wine,
# through a wrapper made for this build folder.
find_program(FLENDRAX_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
set(FLENDRAX_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)

# The cross-built Qt, as scripts/build-qt-windows made it.
set(FLENDRAX_QT_WINDOWS "$ENV{FLENDRAX_QT_WINDOWS}" CACHE PATH "Qt cross-built for Windows")

# Windows paths (wine maps the root of this machine to Z:) of Qt's DLLs and of the
# compiler's runtime DLLs.
set(dll_dirs)
if(FLENDRAX_QT_WINDOWS)
    list(APPEND dll_dirs ${FLENDRAX_QT_WINDOWS}/bin)
endif()
foreach(library libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(path "${path}" DIRECTORY)
    get_filename_component(path "${path}" REALPATH)
    list(APPEND dll_dirs ${path})
endforeach()
list(TRANSFORM dll_dirs PREPEND "Z:")
list(JOIN dll_dirs ";" dll_dirs)
string(REPLACE "/" "\\" FLENDRAX_WINEPATH "${dll_dirs}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
