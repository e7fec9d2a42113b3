# The project tree beside the program: Client/Assets/StreamingAssets, generated from data/, and the
# code root that tool scripts write reader classes into.
set(ORVIK_CLIENT "${PROJECT_BINARY_DIR}/Client")
set(assets "${ORVIK_CLIENT}/Assets/StreamingAssets")
file(MAKE_DIRECTORY "${assets}/LuaRoot" "${ORVIK_CLIENT}/Assets/Code/Database")

# orvik_generate(<target> SOURCES <file>... OUTPUTS <file>... COMMAND <tool target> <arg>...)
#
# Runs the tool when it or a source changes, when a source is added or removed, and when an output
# is missing. Outputs of an earlier build whose source is gone are deleted; other files are not.
function(orvik_generate target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;OUTPUTS;COMMAND")
  list(REMOVE_DUPLICATES arg_OUTPUTS)  # the tool reports clashing sources better than CMake does

  set(stale ${ORVIK_OUTPUTS_${target}})
  list(REMOVE_ITEM stale "" ${arg_OUTPUTS})
  if(stale)
    file(REMOVE ${stale})
  endif()
  set(ORVIK_OUTPUTS_${target} "${arg_OUTPUTS}" CACHE INTERNAL "")

  set(listing "${PROJECT_BINARY_DIR}/${target}.sources")
  set(stamp "${PROJECT_BINARY_DIR}/${target}.stamp")
  file(CONFIGURE OUTPUT "${listing}" CONTENT "@arg_SOURCES@" @ONLY)
  list(GET arg_COMMAND 0 tool)
  add_custom_command(
    OUTPUT "${stamp}" ${arg_OUTPUTS}  # not BYPRODUCTS: Make would not miss a deleted one
    COMMAND ${arg_COMMAND}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${tool} "${listing}" ${arg_SOURCES}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Generating ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/Korea/*.csv")
list(TRANSFORM sheets REPLACE "^.*/([^/]+)\\.csv$" "\\1" OUTPUT_VARIABLE dataset_files)
list(TRANSFORM dataset_files REPLACE "\\." "/")  # the dots of a dataset's name are folders
list(TRANSFORM dataset_files REPLACE "^.+$" "${assets}/Database/Korea/\\0.lua")
orvik_generate(datasets SOURCES ${sheets} OUTPUTS ${dataset_files}
               COMMAND orvik export data/Korea --root "${ORVIK_CLIENT}" --region Korea)

file(GLOB_RECURSE cutscenes CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/cutscenes/*.lua")
list(TRANSFORM cutscenes REPLACE "^.*/(Sequence_)?([^/]+)$" "${assets}/Cutscene/Sequence_\\2"
     OUTPUT_VARIABLE sequence_files)
orvik_generate(sequences SOURCES ${cutscenes} OUTPUTS ${sequence_files}
               COMMAND export_sequences data/cutscenes "${assets}/Cutscene")
