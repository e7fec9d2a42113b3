# Makes the headers of src/<folder> reachable as "orvik/<folder>/...". Each folder gets an include
# directory of its own, so including a layer that is not linked fails to compile.
function(orvik_own_headers target folder)
  set(include_dir "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${include_dir}/orvik")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${include_dir}/orvik/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${include_dir}>")
endfunction()

# orvik_layer(<folder> <library>...) makes src/<folder> the library Orvik::<folder>.
function(orvik_layer folder)
  set(target orvik_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  add_library(${target} STATIC ${sources})
  add_library(Orvik::${folder} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${folder})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ARGN})
  orvik_own_headers(${target} ${folder})

  install(TARGETS ${target} EXPORT OrvikTargets INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/src/${folder}"
          DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/orvik" FILES_MATCHING PATTERN "*.h")
endfunction()
