# Builds the resource tree into the library, and writes the module definition and the type description beside it.
include(Resources)

set(resource_root ${PROJECT_SOURCE_DIR}/qml)
set(generated_root ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(effects_folder Libs/tyxQuick/QtGraphicalEffects)
set(module_folder ${TYX_IMPORT_ROOT}/tyxQuick)

# An effect that we add nothing to is in the tree as a file that derives from the installed one.
function(tyx_forward_effects module folder)
    foreach(effect IN LISTS ARGN)
        file(CONFIGURE OUTPUT ${generated_root}/${folder}/${effect}.qml
            CONTENT "import ${module} 1.0 as Effects\nEffects.${effect} {}\n")
    endforeach()
endfunction()

tyx_forward_effects(QtGraphicalEffects ${effects_folder}
    Blend BrightnessContrast ColorOverlay Colorize ConicalGradient DirectionalBlur Displace DropShadow GammaAdjust
    GaussianBlur Glow HueSaturation InnerShadow LevelAdjust LinearGradient MaskedBlur RadialBlur RadialGradient
    RectangularGlow RecursiveBlur ThresholdMask ZoomBlur)
tyx_forward_effects(QtGraphicalEffects.private ${effects_folder}/private
    FastGlow FastInnerShadow FastMaskedBlur GaussianDirectionalBlur GaussianGlow GaussianInnerShadow
    GaussianMaskedBlur)
tyx_add_resources(tyxQuick tyxQuick ${resource_root} ${generated_root})

set(qmldir "module tyxQuick\nplugin tyxQuick\nclassname tyxQuick\n")

# tyxQuick.qmltypes tells editors and qmllint the C++ types. Qt's tool has to load the library to write it, which
# it cannot do with one that is built for another processor or with a sanitizer.
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
cmake_path(GET qmake PARENT_PATH qt_tools)
find_program(TYX_QMLPLUGINDUMP qmlplugindump PATHS ${qt_tools} NO_DEFAULT_PATH)
if(TYX_QMLPLUGINDUMP AND NOT CMAKE_CROSSCOMPILING AND NOT TYX_SANITIZERS)
    # The tool is shown a module without the controls, which would need the host's module Dorvane.
    set(bare_root ${CMAKE_CURRENT_BINARY_DIR}/bare)
    file(RELATIVE_PATH library_folder ${bare_root}/tyxQuick ${module_folder})
    file(CONFIGURE OUTPUT ${bare_root}/tyxQuick/qmldir CONTENT "module tyxQuick\nplugin tyxQuick ${library_folder}\n")
    add_custom_command(OUTPUT ${module_folder}/tyxQuick.qmltypes
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=minimal QT_LOGGING_RULES=default.warning=false
            QML2_IMPORT_PATH=. ${TYX_QMLPLUGINDUMP} -nonrelocatable -output tyxQuick.qmltypes tyxQuick 1.0
        COMMAND ${CMAKE_COMMAND} -E copy tyxQuick.qmltypes ${module_folder}
        WORKING_DIRECTORY ${bare_root}
        DEPENDS tyxQuick)
    add_custom_target(qmltypes ALL DEPENDS ${module_folder}/tyxQuick.qmltypes)
    string(APPEND qmldir "typeinfo tyxQuick.qmltypes\n")
endif()

file(GLOB_RECURSE controls CONFIGURE_DEPENDS RELATIVE ${resource_root} ${resource_root}/TYX*.qml)
foreach(file IN LISTS controls ITEMS ${effects_folder}/OpacityMask.qml)
    cmake_path(GET file STEM type)
    string(APPEND qmldir "${type} 1.0 qrc:///${file}\n")
endforeach()
file(CONFIGURE OUTPUT ${module_folder}/qmldir CONTENT "${qmldir}")
