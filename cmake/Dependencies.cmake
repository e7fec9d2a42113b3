# What the library links against. The build reads this file, and so does the installed package:
# there a missing dependency makes find_package(Orvik) answer "not found", where the build stops.
if(CMAKE_FIND_PACKAGE_NAME)
  include(CMakeFindDependencyMacro)
  macro(orvik_dependency)
    find_dependency(${ARGN})  # on failure, it returns from this file
  endmacro()
else()
  macro(orvik_dependency)
    find_package(${ARGN} REQUIRED)
  endmacro()
endif()

orvik_dependency(PkgConfig)
# This build of the interpreter raises errors as C++ exceptions, so destructors run.
pkg_check_modules(OrvikLua QUIET IMPORTED_TARGET lua5.4-c++)
if(NOT OrvikLua_FOUND)
  set(orvik_missing "the C++ build of Lua 5.4 (the pkg-config module lua5.4-c++) was not found")
  if(NOT CMAKE_FIND_PACKAGE_NAME)
    message(FATAL_ERROR "Orvik needs ${orvik_missing}")
  endif()
  set(${CMAKE_FIND_PACKAGE_NAME}_NOT_FOUND_MESSAGE "${orvik_missing}")
  set(${CMAKE_FIND_PACKAGE_NAME}_FOUND FALSE)
  return()
endif()
orvik_dependency(fmt)
orvik_dependency(glm)
