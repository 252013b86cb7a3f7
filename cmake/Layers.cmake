# The program's folders in their order, lowest first. A folder includes only
# the folders below it (and itself): the vocabulary at the bottom, then the
# stand-in libraries (platform/<library>), the shared pieces of the system
# (core), its features, and the program's entry and application object (app)
# on top, which nothing includes. The build reads this list for the system's
# sources and the translation sources, and CheckLayers.cmake holds every
# include to it before the system is compiled.
set(ORVANE_LAYERS vocabulary platform core doorstation options planner wizard control windows app)

# The system's own folders: everything above the stand-ins.
set(ORVANE_SYSTEM_DIRS ${ORVANE_LAYERS})
list(REMOVE_ITEM ORVANE_SYSTEM_DIRS vocabulary platform)
