# cmake -DORVANE_SOURCE_DIR=<source tree> -P cmake/CheckLayers.cmake
# Holds every #include "<folder>/..." and #include <<folder>/...> of the
# vocabulary and the system folders to the order of cmake/Layers.cmake and
# fails, naming each include against it, file and line:
# - a system folder includes only folders below it and itself;
# - the vocabulary includes nothing from the stand-ins or the system;
# - the system reaches the simulated cameras (platform/sim) only through the
#   stand-ins, however it names them ("sim/..." or "platform/sim/...");
# - no include climbs out of its folder ("../"), where this check cannot
#   follow it.
# The stand-ins need no check here: their include roots do not reach the
# system folders at all.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(root ${ORVANE_SOURCE_DIR})
string(REPLACE ";" " < " order "${ORVANE_LAYERS}")

# Which layer a first include path component names: a layer, a stand-in
# library (platform), a folder of the vocabulary, or none of ours.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root}/platform ${root}/platform/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${root}/platform/${entry})
    set(layer_of_${entry} platform)
  endif()
endforeach()
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root}/vocabulary ${root}/vocabulary/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${root}/vocabulary/${entry})
    set(layer_of_${entry} vocabulary)
  endif()
endforeach()
set(rank 0)
foreach(layer ${ORVANE_LAYERS})
  set(layer_of_${layer} ${layer})
  set(rank_of_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(faults)
# fault(<file> <include line> <why>): notes the include with its line number
# (looked up only for an include at fault, to keep the usual run fast).
macro(fault file include why)
  file(STRINGS ${root}/${file} all_lines)
  set(number 0)
  set(at 0)
  foreach(line IN LISTS all_lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "${include}")
      set(at ${number})
      break()
    endif()
  endforeach()
  list(APPEND faults "${file}:${at}: ${why}")
endmacro()

foreach(folder vocabulary ${ORVANE_SYSTEM_DIRS})
  file(GLOB_RECURSE sources RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  foreach(source ${sources})
    # Both spellings: "folder/..." and <folder/...> reach the same files
    # through the include roots.
    file(STRINGS ${root}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">/]*)/.*$" "\\1" first "${include}")
      # platform/<library>/... names a stand-in library from the top of the
      # tree: judge it by the library it names.
      if(first STREQUAL "platform")
        string(REGEX REPLACE "^[^\"<]*[\"<]platform/([^\">/]*)/.*$" "\\1" library "${include}")
        if(library STREQUAL "sim")
          set(first sim)
        endif()
      endif()
      if(first STREQUAL "..")
        fault(${source} "${include}" "includes a path that climbs out of its folder — name the folder from the source tree's top")
      elseif(first STREQUAL "sim" AND NOT folder STREQUAL "vocabulary")
        fault(${source} "${include}" "includes sim/ — the system reaches the simulated cameras only through the stand-ins (platform/<library>)")
      elseif(NOT DEFINED layer_of_${first})
        # A folder that is none of ours (a generated header, say).
      elseif(folder STREQUAL "vocabulary")
        if(NOT layer_of_${first} STREQUAL "vocabulary")
          fault(${source} "${include}" "includes ${first}/ — the vocabulary includes nothing from the stand-ins or the system (${order})")
        endif()
      elseif(rank_of_${layer_of_${first}} GREATER rank_of_${folder})
        fault(${source} "${include}" "includes ${first}/ — a folder may include only folders below it (${order})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(line IN LISTS faults)
    message(NOTICE "${line}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) against the folders' order declared in cmake/Layers.cmake")
endif()
