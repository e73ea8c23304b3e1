# kelvaro_link_alone(<target> <library> [<source>...]): links the whole of
# the static <library> (and the sources given) into the shared object
# <target>, against what <library> itself links and nothing else, with no
# symbol left unresolved. A static library is never linked on its own, so a
# call from it into a library it does not link goes unseen until a program
# happens to bring that library along, as the application's program does
# with every folder; linked alone, such a call fails with "undefined
# reference". The object is a check, loaded by nothing.
#
# Sanitizer builds leave the sanitizers' own symbols to the program, so there
# the check is a plain target that links nothing.
function(kelvaro_link_alone target library)
  if(KELVARO_SANITIZE)
    add_custom_target(${target})
    return()
  endif()
  set(_empty ${CMAKE_BINARY_DIR}/kelvaro_link_alone.cpp)
  if(NOT EXISTS ${_empty})
    file(WRITE ${_empty} "// The objects of a library linked alone; nothing of its own.\n")
  endif()
  add_library(${target} SHARED ${_empty} ${ARGN})
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
  target_compile_options(${target} PRIVATE ${KELVARO_WARNINGS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/linked)
endfunction()
