# Emscripten's own toolchain file, wherever this machine's emscripten keeps it: em-config
# names emscripten's root, or else emcc on PATH lies in it (emcc may be a link to it).
if(NOT EMSCRIPTEN_ROOT_PATH)
    find_program(GRABSUCHE_EM_CONFIG em-config)
    if(GRABSUCHE_EM_CONFIG)
        execute_process(COMMAND ${GRABSUCHE_EM_CONFIG} EMSCRIPTEN_ROOT
            OUTPUT_VARIABLE emscriptenRoot OUTPUT_STRIP_TRAILING_WHITESPACE)
    else()
        find_program(GRABSUCHE_EMCC emcc)
        if(GRABSUCHE_EMCC)
            file(REAL_PATH ${GRABSUCHE_EMCC} emcc)
            cmake_path(GET emcc PARENT_PATH emscriptenRoot)
        endif()
    endif()
    set(EMSCRIPTEN_ROOT_PATH ${emscriptenRoot})
endif()
set(emscriptenToolchain ${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscriptenToolchain})
    message(FATAL_ERROR "Emscripten's toolchain file not found (looked for "
        "cmake/Modules/Platform/Emscripten.cmake below the root that em-config or emcc gives: "
        "'${EMSCRIPTEN_ROOT_PATH}'). Install emscripten (Debian's package emscripten) or set "
        "EMSCRIPTEN_ROOT_PATH.")
endif()
include(${emscriptenToolchain})
