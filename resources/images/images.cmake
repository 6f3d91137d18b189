# The application's artwork, carried under ":/images". Included by resources/CMakeLists.txt, which
# adds the two lists below to the resources:
#   artwork_files     SVG sources written by hand, in this folder (paths as the interface names them)
#   glyph_icon_files  icons built at build time from Debian's Material Design Icons font, as
#                     glyph-icons.json describes them, into glyph_icon_dir
# docs/artwork.md describes the visual language; px-contactsheet renders the whole set.

set(artwork_dir ${CMAKE_CURRENT_LIST_DIR})
set(artwork_files)
foreach(image
        # backgrounds, 960 x 540
        back.svg
        back_home.svg
        PX02_back.svg
        Vega_svg/back_SVG/home_2.svg
        Vega_svg/back_SVG/back_1.svg
        Vega_svg/back_SVG/back_2_1.svg
        Vega_svg/back_SVG/back_2_2.svg
        Vega_svg/back_SVG/back_2_3.svg
        # panels and grounds
        back_eq.svg
        Vega_svg/back_3D_Wisp.svg
        # logos
        logo_korvan.svg
        logo_PX01.svg
        PX02_logo.svg
        Vega_svg/logo_Vega.svg
        Vega_svg/logo_Orbis.svg
        # side menu
        tab_round_short.svg
        tab_round_long.svg
        Vega_svg/wisp_tab.svg
        # meter tab and window
        tab_meter.svg
        tab_meter_L.svg
        meter_back.svg
        meter_icon.svg
        meter_popup.svg
        meter_close.svg
        expansion.svg
        icon_switching.svg
        Vega_svg/meter/tab_meter.svg
        Vega_svg/meter/tab_meter_L.svg
        Vega_svg/meter/meter_back.svg
        Vega_svg/meter/meter_icon.svg
        # controls
        arrow_pulldown.svg
        btn_pulldown.svg
        btn_pulldown_on.svg
        btn_text_clear.svg
        btn_text_clear_on.svg
        button_plus_off.svg
        icon_alert.svg
        icon_echo.svg
        icon_Echo_Level_down.svg
        icon_Echo_Level_up.svg
        icon_px01.svg
        icon_px02.svg)
    list(APPEND artwork_files ${artwork_dir}/${image})
endforeach()

# Glyph icons: one run of the extractor writes them all.
set(PX_MDI_FONT /usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg
    CACHE FILEPATH "SVG font of Debian's Material Design Icons (package fonts-materialdesignicons-webfont)")
if(NOT EXISTS ${PX_MDI_FONT})
    message(FATAL_ERROR "${PX_MDI_FONT} is missing: install fonts-materialdesignicons-webfont "
                        "(tools/install-deps.sh does)")
endif()
set(glyph_manifest ${artwork_dir}/glyph-icons.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${glyph_manifest})
file(READ ${glyph_manifest} glyph_manifest_text)
string(JSON glyph_count LENGTH "${glyph_manifest_text}")
math(EXPR glyph_last "${glyph_count} - 1")
set(glyph_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/glyph-icons)
set(glyph_icon_files)
foreach(index RANGE ${glyph_last})
    string(JSON icon MEMBER "${glyph_manifest_text}" ${index})
    if(NOT icon MATCHES "^#")
        list(APPEND glyph_icon_files ${glyph_icon_dir}/${icon})
    endif()
endforeach()
add_custom_command(
    OUTPUT ${glyph_icon_files}
    COMMAND ${PX_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/extract-icons.py
            --font ${PX_MDI_FONT} --manifest ${glyph_manifest} --output-dir ${glyph_icon_dir}
    DEPENDS ${PX_MDI_FONT} ${glyph_manifest} ${PROJECT_SOURCE_DIR}/tools/extract-icons.py
    COMMENT "Building the glyph icons"
    VERBATIM)
