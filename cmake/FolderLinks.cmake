# kelvaro_link_alone(<target> <library> [<source>...]): links the objects of
# <library> (and the sources given) into the shared object <target>, against
# what <library> itself links and nothing else, with no symbol left
# unresolved. A library of a layer's folder is never linked on its own: a
# static library goes whole into a program, an object library into the
# engine's one shared library, each beside every other folder of its layer,
# so a call from it into a folder it does not link goes unseen. Linked alone,
# such a call fails with "undefined reference". The object is a check, loaded
# by nothing; it reuses the library's objects and compiles nothing of its own
# (nor runs the Qt code generators).
#
# <library> is a static library (the application's folders, the kit's
# areas), linked after its own objects, so it brings what it links and adds
# no object twice; or an object library (the engine's areas), linked with
# every object library it links, directly or not, since an object library
# gives its objects only to a target that links it directly.
#
# Sanitizer builds leave the sanitizers' own symbols to the program, so there
# the check is a plain target that links nothing.
function(kelvaro_link_alone target library)
  if(KELVARO_SANITIZE)
    add_custom_target(${target})
    return()
  endif()
  get_target_property(_type ${library} TYPE)
  if(_type STREQUAL "OBJECT_LIBRARY")
    _kelvaro_object_libraries(_objects ${library})
    add_library(${target} SHARED ${ARGN})
    target_link_libraries(${target} PRIVATE ${_objects})
  else()
    add_library(${target} SHARED $<TARGET_OBJECTS:${library}> ${ARGN})
    target_link_libraries(${target} PRIVATE ${library})
  endif()
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
  target_compile_options(${target} PRIVATE ${KELVARO_WARNINGS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/linked)
endfunction()

# _kelvaro_object_libraries(<out> <library>): <library> and the object
# libraries it links, directly or not.
function(_kelvaro_object_libraries out library)
  set(_found ${library})
  set(_queue ${library})
  while(_queue)
    list(POP_FRONT _queue _lib)
    get_target_property(_links ${_lib} INTERFACE_LINK_LIBRARIES)
    foreach(_l IN LISTS _links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
      if(TARGET ${_l} AND NOT _l IN_LIST _found)
        get_target_property(_type ${_l} TYPE)
        if(_type STREQUAL "OBJECT_LIBRARY")
          list(APPEND _found ${_l})
          list(APPEND _queue ${_l})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# kelvaro_wrong_way_call(<test> <target> <library> <source> <symbol>): the
# test <test> builds <target>, <source> linked alone with <library>
# (kelvaro_link_alone), and passes when the link fails for want of <symbol>:
# <source> declares by hand a function <library> may not call. The target is
# left out of the default build; sanitizer builds have no such test.
function(kelvaro_wrong_way_call test target library source symbol)
  if(KELVARO_SANITIZE)
    return()
  endif()
  kelvaro_link_alone(${target} ${library} ${source})
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
  # One build at a time in the build folder.
  set_tests_properties(${test} PROPERTIES
    PASS_REGULAR_EXPRESSION "undefined (reference to `|symbol: )${symbol}" RUN_SERIAL ON)
endfunction()
