# SPDX-License-Identifier: MIT
# Warnings, hardening and sanitizers shared by every target of the project.
add_library(flendrax_options INTERFACE)
target_compile_options(flendrax_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
if(NOT WIN32)
    # Hardened as Debian builds its own packages (dpkg-buildflags): a canary on every
    # stack frame with an array or an address taken, a probe on each page of a
    # large frame, and Intel CET's marks on indirect branch targets. (mingw-w64
    # would need libssp-0.dll beside the program for the canary and the fortified
    # calls below, and fails on some stack probes; Windows guards its stack and its
    # indirect calls in its own ways.)
    target_compile_options(flendrax_options INTERFACE
        -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    # Fortified libc calls check the sizes the compiler knows, which it knows only
    # when optimising. Under AddressSanitizer (the asan and fuzz presets) the
    # sanitizer checks those calls itself, and better.
    if(NOT FLENDRAX_SANITIZE AND NOT FLENDRAX_BUILD_FUZZ)
        target_compile_options(flendrax_options INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    endif()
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
