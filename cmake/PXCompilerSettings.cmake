# Warnings, ccache and the optional sanitizer build, applied to every target of the project.

find_program(PX_CCACHE ccache)
if(PX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PX_CCACHE})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra)
# Qt's own headers are included as system headers so that their warnings never hide ours.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED OFF)

if(PX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "PX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Every object is instrumented for coverage; only the harnesses link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
