# The Debian package: `cmake --build build --target package` (docs/packaging.md).

# The Debian changelog goes into the package compressed, as policy asks.
set(px_changelog_gz ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${px_changelog_gz}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/desktop/changelog.Debian > ${px_changelog_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/desktop/changelog.Debian
    VERBATIM)
add_custom_target(px-changelog ALL DEPENDS ${px_changelog_gz})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME px-controller)
set(CPACK_PACKAGE_VENDOR Korvan)
set(CPACK_PACKAGE_CONTACT "Korvan <support@korvan.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "controller for the PX01 and PX02 game-streaming mixers")
set(CPACK_PACKAGE_DESCRIPTION "See and change every setting of a PX01 or PX02 USB game-streaming
mixer live: mic chain, voice effects, game effects with a 3-D chat space,
headphone monitor and its EQ, streaming mix, HDMI and LEDs. Keeps a preset
library, backs up and restores the unit, updates its firmware and takes
commands from a Stream Deck over a local link. Includes pxsim, a virtual mixer.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvan.example/px-controller)
# Linked libraries through dpkg-shlibdeps; the QML modules, platform plug-ins and fonts the
# program loads at run time by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtcore, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtwebsockets, qml6-module-quick3d, qml6-module-quick3d-helpers, qml6-module-qt-labs-settings, qml6-module-qt-labs-platform, qml6-module-qt-labs-folderlistmodel, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
