# Windows programs from Debian's mingw-w64 cross compilers: the -posix variants, whose C++
# library has std::thread and std::mutex (GoogleTest needs them). MINGW_TRIPLE names the
# target (x86_64-w64-mingw32 or i686-w64-mingw32); the toolchain files beside this one set it.
set(CMAKE_SYSTEM_NAME Windows)

foreach(tool IN ITEMS gcc g++)
    find_program(GRABSUCHE_MINGW_${tool} ${MINGW_TRIPLE}-${tool}-posix)
    if(NOT GRABSUCHE_MINGW_${tool})
        message(FATAL_ERROR "${MINGW_TRIPLE}-${tool}-posix not found: install the cross "
            "compilers (scripts/install-deps.sh windows).")
    endif()
endforeach()
set(CMAKE_C_COMPILER ${GRABSUCHE_MINGW_gcc})
set(CMAKE_CXX_COMPILER ${GRABSUCHE_MINGW_g++})
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static: the programs then import only what every Windows has, not the compiler's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs run under Wine, in a prefix of the build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
