include(CMakePackageConfigHelpers)

install(TARGETS surveyscore EXPORT surveyscoreTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/surveyscore TYPE INCLUDE)

set(package_destination ${CMAKE_INSTALL_LIBDIR}/cmake/surveyscore)
install(EXPORT surveyscoreTargets NAMESPACE surveyscore:: DESTINATION ${package_destination})
configure_package_config_file(cmake/surveyscoreConfig.cmake.in surveyscoreConfig.cmake
  INSTALL_DESTINATION ${package_destination} PATH_VARS template_destination)
write_basic_package_version_file(surveyscoreConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/surveyscoreConfig.cmake
              ${PROJECT_BINARY_DIR}/surveyscoreConfigVersion.cmake
        DESTINATION ${package_destination})

# Paths relative to the file itself stay right under `cmake --install --prefix`.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix ${pc_to_prefix})
file(RELATIVE_PATH prefix_to_lib ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH prefix_to_include ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
file(RELATIVE_PATH prefix_to_data ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_DATADIR})
configure_file(cmake/surveyscore.pc.in surveyscore.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/surveyscore.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
