# The installed layout (prefix /usr unless given):
#   bin/                              px-controller, pxsim and the px-* tools
#   lib/<triplet>/korvan-px/driver/   the model plug-in and its version file (the device layer tries
#                                     every library in and below that folder, so nothing else is there)
#   lib/<triplet>/korvan-px/lib/      the controller's shared libraries
#   lib/<triplet>/korvan-px/qml/      the controller's QML modules
#   share/Korvan/PX/Presets/          the maker presets
#   share/korvan-px/Presets/          the starter presets copied into the user's folder at first start
#   share/applications, icons, metainfo, doc
# Every path is found from the executable's own folder, so an installation under any prefix or
# DESTDIR runs without environment variables. Included last: it walks every target defined.

# (The prefix defaults to /usr at the top of the project, before Qt's set-up reads the install
# folders.)
include(GNUInstallDirs)

set(PX_INSTALL_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/korvan-px)
set(PX_INSTALL_DRIVER_DIR ${PX_INSTALL_PRIVATE_DIR}/driver)
set(PX_INSTALL_LIB_DIR ${PX_INSTALL_PRIVATE_DIR}/lib)
set(PX_INSTALL_QML_DIR ${PX_INSTALL_PRIVATE_DIR}/qml)
set(PX_INSTALL_STARTER_DIR ${CMAKE_INSTALL_DATADIR}/korvan-px)

# The same folders as seen from bin/, for the program to find them.
file(RELATIVE_PATH px_private_from_bin /${CMAKE_INSTALL_BINDIR} /${PX_INSTALL_PRIVATE_DIR})
file(RELATIVE_PATH px_libs_from_bin /${CMAKE_INSTALL_BINDIR} /${PX_INSTALL_LIB_DIR})
file(RELATIVE_PATH px_driver_from_bin /${CMAKE_INSTALL_BINDIR} /${PX_INSTALL_DRIVER_DIR})
file(RELATIVE_PATH px_data_from_bin /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR})
target_compile_definitions(pxplatform PRIVATE
    PX_PRIVATE_FROM_BIN="${px_private_from_bin}"
    PX_DRIVER_FROM_BIN="${px_driver_from_bin}"
    PX_DATA_FROM_BIN="${px_data_from_bin}")

# Every target defined below `dir`, depth first.
function(px_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        px_collect_targets(${sub} found)
        list(APPEND targets ${found})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

px_collect_targets(${PROJECT_SOURCE_DIR} px_all_targets)

foreach(target IN LISTS px_all_targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(type ${target} TYPE)
    # Tests, benchmarks and fuzz harnesses stay in the build tree.
    if(source_dir MATCHES "/(tests|benchmarks|fuzz)(/|$)")
        continue()
    endif()
    get_target_property(uri ${target} QT_QML_MODULE_URI)
    if(type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
        install(TARGETS ${target} LIBRARY DESTINATION ${PX_INSTALL_LIB_DIR} NAMELINK_SKIP)
    endif()
    if(uri AND NOT type STREQUAL "EXECUTABLE")
        # A QML module: its plug-in, qmldir and type information under its URI's path; the
        # documents themselves are resources of the backing library.
        string(REPLACE "." "/" uri_path ${uri})
        get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
        get_target_property(output_dir ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
        get_target_property(typeinfo ${target} QT_QML_MODULE_TYPEINFO)
        file(RELATIVE_PATH plugin_to_libs /${PX_INSTALL_QML_DIR}/${uri_path} /${PX_INSTALL_LIB_DIR})
        if(plugin AND NOT plugin STREQUAL target)
            set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_libs}")
            install(TARGETS ${plugin} LIBRARY DESTINATION ${PX_INSTALL_QML_DIR}/${uri_path})
        endif()
        install(FILES ${output_dir}/qmldir DESTINATION ${PX_INSTALL_QML_DIR}/${uri_path})
        if(typeinfo)
            install(FILES ${output_dir}/${typeinfo} DESTINATION ${PX_INSTALL_QML_DIR}/${uri_path} OPTIONAL)
        endif()
    endif()
endforeach()

# The model plug-in stands where the driver package puts it, with its version file.
set_target_properties(pxmodel PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS pxmodel LIBRARY DESTINATION ${PX_INSTALL_DRIVER_DIR})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pxdriver.json DESTINATION ${PX_INSTALL_DRIVER_DIR})

set(px_programs px-controller pxsim-bin px-params px-presetgen px-udfgen px-screenshot px-contactsheet)
foreach(program IN LISTS px_programs)
    if(TARGET ${program})
        set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${px_libs_from_bin}")
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# Presets made at build time.
install(DIRECTORY ${PX_SHARE_DIR}/Korvan DESTINATION ${CMAKE_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Presets DESTINATION ${PX_INSTALL_STARTER_DIR})

# The desktop's menu entry, icon and software-centre description.
set(px_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${px_desktop}/example.korvan.PXController.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${px_desktop}/example.korvan.PXController.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${px_desktop}/example.korvan.PXController.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${px_desktop}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/px-controller)

include(PXPackage)
install(FILES ${px_changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/px-controller)
