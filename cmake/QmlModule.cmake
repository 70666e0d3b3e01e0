# Builds the resource tree into the library and writes the module definition that exports its controls.
include(Resources)

set(resource_root ${PROJECT_SOURCE_DIR}/qml)
tyx_add_resources(tyxQuick tyxQuick ${resource_root})

file(GLOB_RECURSE controls CONFIGURE_DEPENDS RELATIVE ${resource_root} ${resource_root}/TYX*.qml)
set(qmldir "module tyxQuick\nplugin tyxQuick\nclassname tyxQuick\n")
foreach(control IN LISTS controls)
    cmake_path(GET control STEM type)
    string(APPEND qmldir "${type} 1.0 qrc:///${control}\n")
endforeach()
file(CONFIGURE OUTPUT ${TYX_IMPORT_ROOT}/tyxQuick/qmldir CONTENT "${qmldir}")
