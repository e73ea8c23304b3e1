# add_quick_test_areas(<prefix> <dir> <libraries...>): every folder under <dir>
# holding tst_*.qml becomes one Qt Quick Test program, registered as the CTest
# test <prefix>.quick.<folder>. Runs on the OpenGL scene graph, under Xvfb in
# `make test`, with temporary user folders; a QML warning fails it.
function(add_quick_test_areas prefix dir)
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
      continue()  # run by the software-renderer runner of the folder above
    endif()
    set(_target ${prefix}_quick_${_name})
    add_executable(${_target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/quick_runner.cpp)
    target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    target_link_libraries(${_target} PRIVATE ${ARGN} Qt6::QuickTest)
    target_compile_definitions(${_target} PRIVATE
      QUICK_TEST_SOURCE_DIR="${_area}" QUICK_TEST_NAME="${prefix}_${_name}")
    if(prefix STREQUAL "app")
      target_compile_definitions(${_target} PRIVATE QUICK_TEST_WITH_APP)
    endif()
    set_target_properties(${_target} PROPERTIES AUTOMOC ON)
    add_test(NAME ${prefix}.quick.${_name} COMMAND ${_target})
    set_tests_properties(${prefix}.quick.${_name} PROPERTIES TIMEOUT 600)
  endforeach()
endfunction()
