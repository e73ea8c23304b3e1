# add_quick_test_areas(<prefix> <dir> <libraries...>): every folder under <dir>
# holding tst_*.qml becomes the CTest test <prefix>.quick.<folder>. One runner
# program, <prefix>_quick_tests, serves every folder (`--area <folder>`), so
# the runner is compiled and linked once. Runs on the OpenGL scene graph, on
# an X server of its own (own-display), with temporary user folders; a QML
# warning fails it. The folder "software" runs under the software renderer
# without a display.
function(add_quick_test_areas prefix dir)
  set(_target ${prefix}_quick_tests)
  add_executable(${_target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/quick_runner.cpp)
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_link_libraries(${_target} PRIVATE ${ARGN} Qt6::QuickTest)
  target_compile_options(${_target} PRIVATE -O0 -g0)
  target_compile_definitions(${_target} PRIVATE
    QUICK_TEST_ROOT="${dir}" QUICK_TEST_PREFIX="${prefix}")
  if(prefix STREQUAL "app")
    target_compile_definitions(${_target} PRIVATE QUICK_TEST_WITH_APP)
  endif()
  set_target_properties(${_target} PROPERTIES AUTOMOC ON)
  kelvaro_use_temporary_home(${_target})

  file(GLOB _areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(_area ${_areas})
    if(NOT IS_DIRECTORY ${_area})
      continue()
    endif()
    file(GLOB _qml CONFIGURE_DEPENDS ${_area}/tst_*.qml)
    if(NOT _qml)
      continue()
    endif()
    get_filename_component(_name ${_area} NAME)
    if(_name STREQUAL "software")
      add_test(NAME ${prefix}.quick COMMAND ${_target} --area ${_name})
      set_tests_properties(${prefix}.quick PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software" TIMEOUT 600)
      continue()
    endif()
    # Each area has an X server of its own: parallel runners on one display
    # would take the keyboard focus from each other.
    add_test(NAME ${prefix}.quick.${_name}
      COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/own-display $<TARGET_FILE:${_target}> --area ${_name})
    set_tests_properties(${prefix}.quick.${_name} PROPERTIES TIMEOUT 600)
  endforeach()
endfunction()
