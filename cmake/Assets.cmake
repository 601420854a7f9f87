set(CIZORA_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where pictures, sounds and the database are built")
set(CIZORA_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that sees the system's python3-* packages")

set(assets ${PROJECT_SOURCE_DIR}/assets)
file(GLOB asset_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${assets}/*)
list(FILTER asset_folders EXCLUDE REGEX "/(node_modules|__pycache__)$")
set(asset_sources ${assets}/build.py)
foreach(folder IN LISTS asset_folders)
    if(IS_DIRECTORY ${folder})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.py ${folder}/*.txt)
        list(APPEND asset_sources ${files})
    else()
        list(APPEND asset_sources ${folder})
    endif()
endforeach()

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
    COMMAND ${CIZORA_PYTHON} -B ${assets}/build.py ${CIZORA_ASSETS_DIR} --web-host "${CIZORA_WEB_HOST}"
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Making pictures, sounds and levels"
    VERBATIM)
add_custom_target(cizora_assets DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)

# Programs look for their assets beside themselves.
if(NOT CIZORA_ASSETS_DIR STREQUAL "${PROJECT_BINARY_DIR}/assets")
    file(CREATE_LINK ${CIZORA_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()
