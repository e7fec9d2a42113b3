# What the library links against. The installed package reads this file too.
find_package(PkgConfig REQUIRED)
# This build of the interpreter raises errors as C++ exceptions, so destructors run.
pkg_check_modules(OrvikLua REQUIRED IMPORTED_TARGET lua5.4-c++)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
