# Installs the module folder (library, qmldir, type description), the headers and the CMake package.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TYX_INSTALL_IMPORT_DIR ${CMAKE_INSTALL_LIBDIR}/qml CACHE STRING
    "The QML import folder that receives tyxQuick/, relative to the prefix")
set(module_dir ${TYX_INSTALL_IMPORT_DIR}/tyxQuick)
set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/tyxQuick)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tyxQuick)

# The library goes beside its qmldir and nowhere else: a second copy would have a second collector.
install(TARGETS tyxQuick EXPORT tyxQuickTargets
    LIBRARY DESTINATION ${module_dir}
    INCLUDES DESTINATION ${header_dir})
install(DIRECTORY ${TYX_IMPORT_ROOT}/tyxQuick/ DESTINATION ${module_dir}
    FILES_MATCHING PATTERN qmldir PATTERN *.qmltypes)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${header_dir} FILES_MATCHING PATTERN *.h)

install(EXPORT tyxQuickTargets NAMESPACE tyxQuick:: DESTINATION ${package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/tyxQuickConfig.cmake.in tyxQuickConfig.cmake
    INSTALL_DESTINATION ${package_dir}
    PATH_VARS TYX_INSTALL_IMPORT_DIR)
write_basic_package_version_file(tyxQuickConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tyxQuickConfig.cmake ${PROJECT_BINARY_DIR}/tyxQuickConfigVersion.cmake
    DESTINATION ${package_dir})
