# The program, the project tree that it finds by itself, and the package for find_package(Orvik).
# The layers install themselves.
include(CMakePackageConfigHelpers)

install(TARGETS orvik)
install(DIRECTORY "${ORVIK_CLIENT}/Assets/StreamingAssets"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/orvik/Client/Assets")

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Orvik")
write_basic_package_version_file(OrvikConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT OrvikTargets NAMESPACE Orvik:: DESTINATION "${package_dir}")
install(FILES cmake/OrvikConfig.cmake cmake/Dependencies.cmake
              "${PROJECT_BINARY_DIR}/OrvikConfigVersion.cmake" DESTINATION "${package_dir}")

set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/orvik")
install(FILES README.md DESTINATION "${doc_dir}")
install(DIRECTORY docs DESTINATION "${doc_dir}")
