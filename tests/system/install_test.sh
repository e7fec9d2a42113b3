# An installed Orvik finds its data from any folder, and both examples work with it.
source "$ORVIK_SOURCE/tests/support/check.sh"

build=$(dirname "$ORVIK")
cmake --install "$build" --prefix "$PWD/installed" >/dev/null
orvik=$PWD/installed/bin/orvik
client=$PWD/installed/share/orvik/Client
expect_output "__sourcefile = $client/" "$orvik" print world_lv
expect_output " end" "$orvik" play map2010_1

expect_output "13 rows of world_lv" "$orvik" run "$ORVIK_SOURCE/examples/dataset_to_csv.lua" "$client" world_lv out.csv
expect_output $'key,SystemLv_exp,open_time,world_lv\n69,0,0,69\n79,0,2,79' cat out.csv

# With this build's compiler and flags, which a sanitized library needs.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cmake -S "$ORVIK_SOURCE/examples/embedding" -B example -DCMAKE_PREFIX_PATH="$PWD/installed" \
  -G "$(setting CMAKE_GENERATOR)" -DCMAKE_CXX_COMPILER="$(setting CMAKE_CXX_COMPILER)" \
  -DCMAKE_CXX_FLAGS="$(setting CMAKE_CXX_FLAGS)"
cmake --build example
expect_output "world level on day 30: 109" example/minimal_host "$client"
expect_output "sending message 40604 for acupoint 3" example/minimal_host "$client"

# The documents come along.
for page in README.md docs/modules.md docs/datasets/README.md; do
  [[ -s installed/share/doc/orvik/$page ]] || fail "$page is not installed"
done

# A project that can do without Orvik goes on when a dependency is missing.
mkdir consumer
cat >consumer/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.21)
project(consumer LANGUAGES CXX)
find_package(Orvik QUIET)
message(STATUS "Orvik found: ${Orvik_FOUND}")
END
consume() { cmake -S consumer -B "$(mktemp -d -p "$PWD")" -DCMAKE_PREFIX_PATH="$PWD/installed" "$@"; }
expect_output "Orvik found: 1" consume
expect_output "Orvik found: 0" consume -DCMAKE_DISABLE_FIND_PACKAGE_glm=ON
PKG_CONFIG_LIBDIR=/nonexistent expect_output "Orvik found: 0" consume
