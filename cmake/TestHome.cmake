# kelvaro_use_temporary_home(<target>...): the program starts on a fresh
# temporary HOME and XDG folders before main() (designkit/tests/support/
# testhome.cpp, one object linked into each), so no test or benchmark reads or
# writes the user's own settings, cache, data or Trash. Every Qt program that
# CTest or `make bench` runs goes through here; programs that pick folders of
# their own set them after it.
function(kelvaro_use_temporary_home)
  if(NOT TARGET kelvaro_testhome)
    add_library(kelvaro_testhome OBJECT ${CMAKE_SOURCE_DIR}/designkit/tests/support/testhome.cpp)
    target_link_libraries(kelvaro_testhome PRIVATE Qt6::Core)
  endif()
  foreach(target ${ARGN})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/designkit/tests/support)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:kelvaro_testhome>)
  endforeach()
endfunction()
