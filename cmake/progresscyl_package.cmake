# The control as an installable CMake package: find_package(ProgressCyl) gives ProgressCyl::Core
# and, when the Qt front end is built, ProgressCyl::Qt.
include(CMakePackageConfigHelpers)

set(PCYL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ProgressCyl)
set(PCYL_TARGETS pcyl_core)
if(TARGET nur_qt_control)
  list(APPEND PCYL_TARGETS nur_qt_control)
  install(FILES ${PCYL_QT_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/progresscyl)
endif()
install(TARGETS ${PCYL_TARGETS} EXPORT ProgressCylTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PCYL_CORE_PUBLIC_HEADERS}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/progresscyl/progress_control)
install(EXPORT ProgressCylTargets NAMESPACE ProgressCyl:: DESTINATION ${PCYL_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ProgressCylConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ProgressCylConfig.cmake INSTALL_DESTINATION ${PCYL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ProgressCylConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ProgressCylConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/ProgressCylConfigVersion.cmake DESTINATION ${PCYL_CMAKE_DIR})
