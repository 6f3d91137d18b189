# Helpers that declare tests, fuzz harnesses and benchmarks the same way everywhere.
#
# Every test runs with the build tree's QML modules and data folders on its search paths and on the
# offscreen platform; tests marked X11 need the X server that tools/test.sh starts (label "x11").

if(PX_TESTS)
    enable_testing()
endif()

find_program(PX_QMLTESTRUNNER qmltestrunner
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
          /usr/lib/qt6/bin)

# The environment every test of the project starts with.
function(px_test_environment out x11)
    set(env
        "QML_IMPORT_PATH=${QT_QML_OUTPUT_DIRECTORY}"
        "QML2_IMPORT_PATH=${QT_QML_OUTPUT_DIRECTORY}"
        "PX_PLUGIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        "PX_BUILD_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        "PX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        "XDG_DATA_DIRS=${PX_SHARE_DIR}:/usr/local/share:/usr/share"
        "QT_QUICK_BACKEND="
        "ASAN_OPTIONS=detect_leaks=0")
    if(x11)
        list(APPEND env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set(${out} "${env}" PARENT_SCOPE)
endfunction()

# Environment, time limit and, for tests that need the X server, the label and the lock that keep
# them from running at the same time.
function(px_configure_test name x11)
    px_test_environment(env "${x11}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(x11)
        set_tests_properties(${name} PROPERTIES LABELS x11 RESOURCE_LOCK x11)
    endif()
endfunction()

# px_add_test(<name> SOURCES ... [LIBRARIES ...] [X11])
function(px_add_test name)
    if(NOT PX_TESTS)
        return()
    endif()
    cmake_parse_arguments(arg "X11" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    px_configure_test(${name} "${arg_X11}")
endfunction()

# px_add_qml_test(<name> DIRECTORY <folder of tst_*.qml> [X11])
# Runs Qt Quick Test over the folder against the modules in the build tree.
function(px_add_qml_test name)
    if(NOT PX_TESTS)
        return()
    endif()
    cmake_parse_arguments(arg "X11" "DIRECTORY" "" ${ARGN})
    add_test(NAME ${name}
        COMMAND ${PX_QMLTESTRUNNER} -import ${QT_QML_OUTPUT_DIRECTORY} -input ${arg_DIRECTORY})
    px_configure_test(${name} "${arg_X11}")
    # The runner is Qt's own, not instrumented: the sanitizer runtimes must come first.
    if(PX_SANITIZE)
        set(preload)
        foreach(runtime libasan.so libubsan.so)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            list(APPEND preload ${path})
        endforeach()
        list(JOIN preload ":" preload)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${preload}")
    endif()
endfunction()

# px_add_fuzzer(<name> SOURCES ... [LIBRARIES ...]): a libFuzzer harness, built with PX_FUZZ only.
function(px_add_fuzzer name)
    if(NOT PX_FUZZ)
        return()
    endif()
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# px_add_benchmark(<name> SOURCES ... [LIBRARIES ...]): built with PX_BENCHMARKS only.
function(px_add_benchmark name)
    if(NOT PX_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# px_add_view_test(<name> DIRECTORY <folder of tst_*.qml> [MODEL PX01|PX02] [EDITION 1|2] [X11]
#                  [TWO_SCREENS] [ENVIRONMENT NAME=VALUE ...])
# Runs the folder with the project's own Qt Quick Test runner: a real virtual unit of the model,
# the application's resources and fonts, and the build tree's modules. TWO_SCREENS runs it on an
# X server of its own with two monitors side by side.
function(px_add_view_test name)
    if(NOT PX_TESTS)
        return()
    endif()
    cmake_parse_arguments(arg "X11;TWO_SCREENS" "DIRECTORY;MODEL;EDITION" "ENVIRONMENT" ${ARGN})
    if(NOT arg_MODEL)
        set(arg_MODEL PX01)
    endif()
    if(arg_TWO_SCREENS)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/with-x11.sh --two-screens
                 $<TARGET_FILE:px-viewtest> -input ${arg_DIRECTORY})
        set(arg_X11 ON)
    else()
        add_test(NAME ${name} COMMAND $<TARGET_FILE:px-viewtest> -input ${arg_DIRECTORY})
    endif()
    px_configure_test(${name} "${arg_X11}")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "PX_TEST_MODEL=${arg_MODEL}")
    if(arg_EDITION)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "PX_TEST_EDITION=${arg_EDITION}")
    endif()
    if(arg_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
endfunction()
