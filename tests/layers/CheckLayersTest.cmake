# cmake -DCHECK=<cmake/CheckLayers.cmake> -P CheckLayersTest.cmake
# Runs the build's check of the folders' order over a small tree (fixture/)
# that holds one include of each kind the check must refuse, in both
# spellings ("folder/..." and <folder/...>, and the simulation named from the
# tree's top as platform/sim/...), beside includes it must let pass (down
# the order, within a folder, the vocabulary's own folders, names that are
# none of ours), and the same for the stand-in libraries (an include up their
# order, the simulation included or named outside the transport seam, a
# library without its place), and fails unless the check refuses
# exactly those, each by file, line and rule.
execute_process(COMMAND ${CMAKE_COMMAND} -DORVANE_SOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/fixture -P ${CHECK}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with includes against the folders' order:\n${output}")
endif()
set(expected
  "vocabulary/Value.h:3: includes basis/ — the vocabulary includes nothing from the stand-ins or the system"
  "core/Shared.cpp:6: includes windows/ — a folder may include only folders below it (vocabulary < platform < core < doorstation < options < planner < wizard < control < windows < app)"
  "control/Family.cpp:3: includes sim/ — the system reaches the simulated cameras only through the stand-ins"
  "control/Family.cpp:4: includes a path that climbs out of its folder"
  "control/Family.cpp:7: includes sim/ — the system reaches the simulated cameras only through the stand-ins"
  "core/Shared.cpp:7: includes windows/ — a folder may include only folders below it"
  "windows/Window.h:3: includes app/ — a folder may include only folders below it"
  "platform/basis/Basis.h:3: includes devicestore/ — a stand-in library includes only the libraries before it"
  "platform/devicelink/Link.cpp:2: includes devicestore/ — a stand-in library includes only the libraries before it"
  "platform/devicestore/Store.h:4: includes sim/ — the stand-ins reach the simulated cameras only through the transport seam (devicelink)"
  "platform/devicestore/Store.h:8: names sim:: — the stand-ins reach the simulated cameras only through the transport seam (devicelink)"
  "platform/newlib: a stand-in library without its place in ORVANE_PLATFORM_LAYERS"
  "12 include(s) or name(s) against the order")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not say \"${line}\"; it said:\n${output}")
  endif()
endforeach()
