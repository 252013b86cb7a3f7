# What makes the build fast without changing what it builds: a compiler cache
# kept outside the source tree and precompiled Qt and Boost headers.
# Included by the top-level CMakeLists.txt after the packages are found.

# Compiler cache. The cache lives in the user's cache folder (ccache's
# default, ~/.cache/ccache), so a clone built before on this machine, or
# another clone at another path, reuses its objects; paths are taken
# relative to the source tree, so that the clone's place changes no key.
# The sloppiness is what precompiled headers need: their macros and the
# time of the header files do not make every object a miss.
# The inode cache keeps the hash of each file it read (by inode, size and
# times), so that the precompiled headers (over 100 MB each) and the Qt
# headers are hashed once per build instead of once per compile.
option(ORVANE_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(ORVANE_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ORVANE_CCACHE_PROGRAM ccache)
  if(ORVANE_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_INODECACHE=1
      ${ORVANE_CCACHE_PROGRAM})
    message(STATUS "Compiling through ${ORVANE_CCACHE_PROGRAM}")
  endif()
endif()

# Precompiled headers: the Qt and Boost headers most of the sources include.
# A source still includes what it uses (the headers below are only parsed
# once per target instead of once per source).
# With clang (the fuzz build) they stay off when the compiler cache is used:
# clang is handed the precompiled header by its absolute path in arguments
# that the cache does not rewrite, so every object of another clone would
# miss the cache; there the cache saves more than the headers.
set(ORVANE_PCH_DEFAULT ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND ORVANE_CCACHE_PROGRAM)
  set(ORVANE_PCH_DEFAULT OFF)
endif()
option(ORVANE_PRECOMPILED_HEADERS "Precompile the Qt and Boost headers" ${ORVANE_PCH_DEFAULT})
set(ORVANE_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QVector>
  <QtCore/QMap> <QtCore/QHash> <QtCore/QSet> <QtCore/QVariant> <QtCore/QPointer>
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QDir> <QtCore/QRegularExpression> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <QtCore/QMetaType> <QtCore/QCoreApplication> <QtCore/QSettings>
  <QtGui/QPainter> <QtGui/QPixmap> <QtGui/QImage> <QtGui/QMouseEvent>
  <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QAction> <QtWidgets/QLabel>
  <QtWidgets/QPushButton> <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout>
  <QtWidgets/QMenu> <QtWidgets/QToolBar> <QtWidgets/QMainWindow> <QtWidgets/QApplication>
  <QtWidgets/QMessageBox> <QtWidgets/QComboBox> <QtWidgets/QLineEdit>
  <boost/shared_ptr.hpp> <boost/make_shared.hpp>)

# orvane_precompile(<target> [REUSE_FROM <other>] [EXTRA <header>...]): the
# shared headers (and the extra ones) precompiled for <target>, or the
# precompiled headers of <other>, which must be compiled with the same
# definitions (a target linking <other> publicly is).
function(orvane_precompile target)
  if(NOT ORVANE_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PCH "" "REUSE_FROM" "EXTRA" ${ARGN})
  if(PCH_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${PCH_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ORVANE_PCH_HEADERS} ${PCH_EXTRA})
  endif()
endfunction()

# Nothing in a compiled object may name the clone's own folder, or a second
# clone would miss the cache for it:
# - Qt's test module defines the build folder for QFINDTESTDATA, which the
#   tests do not use (they make their files in temporary folders);
# - rcc's current format stamps each resource with its file's time, which a
#   fresh clone sets anew; format 1 leaves the stamps out (nothing reads the
#   times of compiled-in resources).
get_target_property(ORVANE_QTTEST_DEFINITIONS Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
if(ORVANE_QTTEST_DEFINITIONS)
  list(FILTER ORVANE_QTTEST_DEFINITIONS EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
  set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${ORVANE_QTTEST_DEFINITIONS}")
endif()
set(ORVANE_RCC_OPTIONS --format-version 1)
set(CMAKE_AUTORCC_OPTIONS ${ORVANE_RCC_OPTIONS})

# The system's libraries (vocabulary, stand-ins, system) are shared: some
# two hundred test and benchmark programs link them, and each static link
# copied the whole system (some 9 MB) into its program, so that a build
# whose compiles all came from the cache still spent most of its time
# linking. Shared, the system is linked once and each program's link is
# small. The program finds them beside itself (RPATH $ORIGIN when
# installed, the build folder's path when built). The fuzz build keeps them
# static: it links a dozen programs only, and each fuzz program stays one
# file that replays a finding on its own.
# The libraries define no <target>_EXPORTS macro: every symbol is exported
# as it is, and orvane_app shares orvane_platform's precompiled header,
# which needs the same definitions.
if(ORVANE_FUZZ)
  set(ORVANE_LIBRARY_TYPE STATIC)
else()
  set(ORVANE_LIBRARY_TYPE SHARED)
endif()
# orvane_system_library(<target> <sources>...): one of the system's libraries.
function(orvane_system_library target)
  add_library(${target} ${ORVANE_LIBRARY_TYPE} ${ARGN})
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" INSTALL_RPATH "\$ORIGIN")
endfunction()

# orvane_plain_targets(<target>...): targets none of whose sources needs moc,
# uic or rcc (programs made of a main and plain code). A target with Qt's
# automatic steps on gets a generator step of its own and one more compile
# in every build, even when there is nothing to generate.
function(orvane_plain_targets)
  set_target_properties(${ARGN} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# moc through a cache of its outputs (cmake/MocCache.sh.in): Qt's automatic
# moc step runs moc for every file with a Q_OBJECT in a fresh build folder,
# about a second each, as moc reads all of Qt's headers a file includes,
# and the compiler cache does not see moc. Called at the end of the
# top-level CMakeLists.txt, when every target exists.
option(ORVANE_MOC_CACHE "Reuse moc's outputs across build folders and clones" ON)
function(orvane_cache_moc)
  if(NOT ORVANE_MOC_CACHE OR NOT CMAKE_HOST_UNIX)
    return()
  endif()
  get_target_property(ORVANE_REAL_MOC Qt5::moc IMPORTED_LOCATION)
  set(cached_moc ${CMAKE_BINARY_DIR}/moc-cached)
  file(RELATIVE_PATH ORVANE_SOURCE_PLACE ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/MocCache.sh.in ${cached_moc} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${cached_moc})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
