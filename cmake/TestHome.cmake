# kelvaro_use_temporary_home(<target>...): the program starts on a fresh
# temporary HOME and XDG folders before main() (designkit/tests/support/
# testhome.h, included ahead of every source), so no test or benchmark reads
# or writes the user's own settings, cache, data or Trash. Every Qt program
# that CTest or `make bench` runs goes through here; programs that pick
# folders of their own set them after it.
function(kelvaro_use_temporary_home)
  foreach(target ${ARGN})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/designkit/tests/support)
    target_compile_options(${target} PRIVATE -include testhome.h)
  endforeach()
endfunction()
