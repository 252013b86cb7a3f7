# The program's folders in their order, lowest first. A folder includes only
# the folders below it (and itself): the vocabulary at the bottom, then the
# stand-in libraries (platform/<library>), the shared pieces of the system
# (core), its features, and the program's entry and application object (app)
# on top, which nothing includes. The build reads this list for the system's
# sources and the translation sources, and CheckLayers.cmake holds every
# include to it before the system is compiled.
set(ORVANE_LAYERS vocabulary platform core doorstation options planner wizard control windows app)

# The stand-in libraries (platform/<library>) in their order, lowest first:
# a library includes only the libraries before it (and the vocabulary). The
# simulated cameras (sim) stand below the libraries that talk to cameras;
# these reach them only through the transport seam (devicelink), the one
# library that names the simulation. A new library gets its place here.
set(ORVANE_PLATFORM_LAYERS
  # Utilities that know nothing of cameras
  os byteio basis tqm commontools appsettings flow flowengine nettls nethttp netzeroconf tqcodec guitools
  # What a camera holds, as data: typed properties, records, control modes
  deviceproperties controlmodes
  # The simulated cameras, and the transport seam above them
  sim devicelink
  # The cameras: device store, events, sessions, managers
  devicestore devicestoreui eventstore devicedriverkit cameramanagers
  # The application's blocks and the GUI stand-ins
  actiontable guiwidgets guidialogs guidevices printkit viewwidgets menuhandler audiofiles videodecoding
  nodewidgets layoutengine sessionwindow doorstationdialogs clipplayer coreapplication appscreens
  setupdialogs setuphub updateagent)
set(ORVANE_SIMULATION sim)
set(ORVANE_TRANSPORT_SEAM devicelink)

# The system's own folders: everything above the stand-ins.
set(ORVANE_SYSTEM_DIRS ${ORVANE_LAYERS})
list(REMOVE_ITEM ORVANE_SYSTEM_DIRS vocabulary platform)

# orvane_check_layers(<target>...): the named targets are built only after
# every include of the vocabulary, the stand-ins and the system folders has
# been found in order. The check runs again when a source of those folders
# changes.
function(orvane_check_layers)
  set(sources)
  foreach(dir vocabulary platform ${ORVANE_SYSTEM_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers-checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that every folder includes only the folders below it" VERBATIM)
  add_custom_target(orvane_layers DEPENDS ${stamp})
  foreach(target ${ARGN})
    add_dependencies(${target} orvane_layers)
  endforeach()
endfunction()
