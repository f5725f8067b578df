# Include roots by layer. No target sees the whole source tree: each source
# folder is reached through a root of its own in the build tree that holds one
# symbolic link, e.g. build/layers/ui_game/ui/game -> <source>/ui/game. A
# library gives its root as a PUBLIC include directory, so a target sees its
# own folder and the folders of the libraries it links (transitively) and
# nothing else: an #include "strategy/..." in engine/ does not compile.
#
#   vexley_layer(<target>...)   called in the folder's CMakeLists.txt; the
#                               folder's path below the project names the link
function(vexley_layer)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" layer ${path})
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)
    foreach(target IN LISTS ARGN)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_include_directories(${target} PRIVATE ${root})
        elseif(type STREQUAL "INTERFACE_LIBRARY")
            target_include_directories(${target} INTERFACE ${root})
        else()
            target_include_directories(${target} PUBLIC ${root})
        endif()
    endforeach()
endfunction()
