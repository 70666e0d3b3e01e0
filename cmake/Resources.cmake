# tyx_add_resources(<target> <name> <folder>...)
#
# Compiles every file below the folders into the target, each at its path relative to its folder.
# The resource is registered by qInitResources_<name>().
function(tyx_add_resources target name)
    set(entries "")
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
        foreach(file IN LISTS files)
            string(APPEND entries "  <file alias=\"${file}\">${folder}/${file}</file>\n")
        endforeach()
    endforeach()

    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")
    qt5_add_resources(sources ${qrc} OPTIONS --format-version 2)
    target_sources(${target} PRIVATE ${sources})
endfunction()
