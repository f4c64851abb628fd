# SPDX-License-Identifier: MIT
# Warnings and sanitizers shared by every target of the project.
add_library(flendrax_options INTERFACE)
target_compile_options(flendrax_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
if(NOT WIN32)
    # Full RELRO: the dynamic linker resolves every symbol at start and then makes the
    # whole GOT read-only. (A Windows program file gets ASLR and DEP from the linker's
    # defaults, and mingw's linker knows no -z.)
    target_link_options(flendrax_options INTERFACE -Wl,-z,relro,-z,now)
endif()

if(FLENDRAX_SANITIZE)
    set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(flendrax_options INTERFACE ${_sanitizers})
    target_link_options(flendrax_options INTERFACE ${_sanitizers})
    # The standard library's own checks of what it is given (an empty optional
    # dereferenced, an index out of range), which the sanitizers do not see.
    target_compile_definitions(flendrax_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
