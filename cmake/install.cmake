# `cmake --install` gives the library, its headers, a CMake package (ozve::engine) and a pkg-config file (ozve).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ozve)

set_target_properties(ozveengine PROPERTIES EXPORT_NAME engine)
install(TARGETS ozveengine EXPORT ozve INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ozve TYPE INCLUDE)
install(EXPORT ozve NAMESPACE ozve:: FILE ozveConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(ozveConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ozveConfigVersion.cmake DESTINATION ${package_folder})

# Its paths are relative to itself, so that any --prefix will do.
file(RELATIVE_PATH headers_from_pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ozve.pc.in ozve.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ozve.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
