# cmake -DTESTS_DIR=<tests folder> -P SharedNames.cmake
# The test programs of a folder are linked into one executable. A class or
# struct that two of them define at file scope outside an unnamed namespace
# is one class to the linker, which keeps one of the definitions without a
# word: the other program then runs code it does not contain. This fails
# when a folder has such a name twice; a helper class belongs in the file's
# "namespace {" ... "} // namespace".
file(GLOB folders LIST_DIRECTORIES true ${TESTS_DIR}/*)
set(clashes "")
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  file(GLOB programs ${folder}/tst_*.cpp)
  set(names "")
  foreach(program ${programs})
    # Only the lines that open or close an unnamed namespace or begin a
    # definition at file scope (a declaration ends with ";").
    file(STRINGS ${program} lines REGEX "^(namespace {|} // namespace|(class|struct) [A-Za-z_][A-Za-z_0-9]*([^;]*)$)")
    set(depth 0)
    foreach(line IN LISTS lines)
      if(line MATCHES "^namespace {")
        math(EXPR depth "${depth} + 1")
      elseif(line MATCHES "^} // namespace")
        math(EXPR depth "${depth} - 1")
      elseif(depth EQUAL 0 AND line MATCHES "^(class|struct) ([A-Za-z_][A-Za-z_0-9]*)")
        set(name ${CMAKE_MATCH_2})
        if(DEFINED defined_${name})
          get_filename_component(first ${defined_${name}} NAME)
          get_filename_component(second ${program} NAME)
          get_filename_component(where ${folder} NAME)
          string(APPEND clashes "  ${where}: ${name} in ${first} and ${second}\n")
        else()
          set(defined_${name} ${program})
          list(APPEND names ${name})
        endif()
      endif()
    endforeach()
  endforeach()
  foreach(name ${names})
    unset(defined_${name})
  endforeach()
endforeach()
if(clashes)
  message(FATAL_ERROR "Test programs of one executable define a class of the same name; "
    "move the helper into an unnamed namespace or rename it:\n${clashes}")
endif()
message(STATUS "No class is defined twice among the test programs of one executable")
