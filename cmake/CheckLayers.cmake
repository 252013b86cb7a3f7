# cmake -DORVANE_SOURCE_DIR=<source tree> -P cmake/CheckLayers.cmake
# Holds every #include "<folder>/..." and #include <<folder>/...> of the
# vocabulary, the stand-ins and the system folders to the order of
# cmake/Layers.cmake and fails, naming each include against it, file and
# line:
# - a system folder includes only folders below it and itself;
# - the vocabulary includes nothing from the stand-ins or the system;
# - the system reaches the simulated cameras (platform/sim) only through the
#   stand-ins, however it names them ("sim/..." or "platform/sim/...");
# - a stand-in library includes only the libraries before it in
#   ORVANE_PLATFORM_LAYERS, and every library under platform/ has its place
#   there;
# - no stand-in library but the simulation and the transport seam names the
#   simulation: neither an include of sim/ nor "sim::" in its text;
# - no include climbs out of its folder ("../"), where this check cannot
#   follow it.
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
foreach(library ${ORVANE_PLATFORM_LAYERS})
  set(platform_rank_of_${library} ${rank})
  math(EXPR rank "${rank} + 1")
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

# The stand-in libraries: each in its place, each include down the order,
# and the simulation named only below the seam.
file(GLOB libraries LIST_DIRECTORIES true RELATIVE ${root}/platform ${root}/platform/*)
foreach(library ${libraries})
  if(NOT IS_DIRECTORY ${root}/platform/${library})
    continue()
  endif()
  if(NOT DEFINED platform_rank_of_${library})
    list(APPEND faults "platform/${library}: a stand-in library without its place in ORVANE_PLATFORM_LAYERS (cmake/Layers.cmake)")
    continue()
  endif()
  set(names_simulation FALSE)
  if(library STREQUAL ORVANE_SIMULATION OR library STREQUAL ORVANE_TRANSPORT_SEAM)
    set(names_simulation TRUE)
  endif()
  file(GLOB_RECURSE sources RELATIVE ${root} ${root}/platform/${library}/*.h ${root}/platform/${library}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${root}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">/]*)/.*$" "\\1" first "${include}")
      if(first STREQUAL "..")
        fault(${source} "${include}" "includes a path that climbs out of its folder — name the library from platform/")
      elseif(first STREQUAL ORVANE_SIMULATION AND NOT names_simulation)
        fault(${source} "${include}" "includes ${first}/ — the stand-ins reach the simulated cameras only through the transport seam (${ORVANE_TRANSPORT_SEAM})")
      elseif(DEFINED platform_rank_of_${first} AND platform_rank_of_${first} GREATER platform_rank_of_${library})
        fault(${source} "${include}" "includes ${first}/ — a stand-in library includes only the libraries before it in ORVANE_PLATFORM_LAYERS (cmake/Layers.cmake)")
      endif()
    endforeach()
    if(NOT names_simulation)
      file(STRINGS ${root}/${source} calls REGEX "(^|[^A-Za-z0-9_])${ORVANE_SIMULATION}::")
      if(calls)
        # Found: number the lines. Semicolons and brackets would cut or join
        # them as a CMake list, so they are blanked first.
        file(READ ${root}/${source} text)
        string(REGEX REPLACE "[][;]" " " text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        foreach(line IN LISTS lines)
          math(EXPR number "${number} + 1")
          if(line MATCHES "(^|[^A-Za-z0-9_])${ORVANE_SIMULATION}::")
            list(APPEND faults "${source}:${number}: names ${ORVANE_SIMULATION}:: — the stand-ins reach the simulated cameras only through the transport seam (${ORVANE_TRANSPORT_SEAM})")
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(line IN LISTS faults)
    message(NOTICE "${line}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) or name(s) against the order declared in cmake/Layers.cmake")
endif()
