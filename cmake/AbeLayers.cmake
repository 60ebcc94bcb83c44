# Layers of src/: each layer is a library whose public include root holds its own folders and
# nothing else. A file includes "<folder>/File.h"; the header is found only when its folder
# belongs to the file's own layer or to a layer the target links, so an include that runs
# upward does not compile. The root is a folder of the build holding links to the sources.
#
# abe_layer(<target> FOLDERS <folder under src>...)
function(abe_layer target)
    cmake_parse_arguments(L "" "" "FOLDERS" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(folder IN LISTS L_FOLDERS)
        set(link ${root}/${folder})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT IS_SYMLINK ${link})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
