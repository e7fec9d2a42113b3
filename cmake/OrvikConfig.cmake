# Gives a target for each layer: Orvik::modules, Orvik::host, Orvik::game, Orvik::cutscene ...
set(Orvik_FOUND TRUE)
include("${CMAKE_CURRENT_LIST_DIR}/Dependencies.cmake")
if(NOT Orvik_FOUND)  # a dependency is missing, and Orvik_NOT_FOUND_MESSAGE says which
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/OrvikTargets.cmake")
