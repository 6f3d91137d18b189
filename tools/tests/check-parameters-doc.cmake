# Fails when docs/parameters.md differs from what px-params writes from the parameter table.
execute_process(COMMAND ${TOOL} --markdown --plugin ${PLUGIN}
                OUTPUT_VARIABLE generated RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "px-params failed (${result})")
endif()
file(READ ${DOCUMENT} committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "docs/parameters.md is out of date: run cmake --build build --target parameters-doc")
endif()
