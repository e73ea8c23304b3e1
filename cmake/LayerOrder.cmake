# The target layer_order: scripts/layer-order --order over the kit, the
# application and the engine, run before any of the kit's and the
# application's libraries builds (the engine-only builds skip it). It fails the
# build on a QML file that uses a type of a folder above its own (or of a
# kit area the application does not link), an import of such an area or of
# the whole kit (`import Orvia`), an import of an application folder's module
# above (or in the kit, of any), a preview used outside the previews, a URL
# outside the allow-list (a file of its own folder or of one below, named by
# one literal; scripts/layer-order says what it refuses), an #include of a
# header of a folder above, or an #include by a relative path
# ("../widgets/…"), which reaches past a library's include path. The
# folders' libraries refuse the wrong-way includes once compiled and the
# wrong-way calls once linked alone (cmake/FolderLinks.cmake); the script
# sees them first and sees the QML and the URLs, which the compiler does not. In the engine it refuses an #include by a
# relative path; the engine's areas hold the rest of their order themselves
# (engine/CMakeLists.txt).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE _layer_files CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/designkit/*/*.qml ${CMAKE_SOURCE_DIR}/designkit/*/*.h ${CMAKE_SOURCE_DIR}/designkit/*/*.cpp
  ${CMAKE_SOURCE_DIR}/app/*/*.qml ${CMAKE_SOURCE_DIR}/app/*/*.h ${CMAKE_SOURCE_DIR}/app/*/*.cpp
  ${CMAKE_SOURCE_DIR}/engine/*/*.h ${CMAKE_SOURCE_DIR}/engine/*/*.cpp)
list(FILTER _layer_files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/(designkit|app|engine)/tests/")
# The application's screen tests import kit areas as the application does.
file(GLOB_RECURSE _app_test_qml CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/tests/qml/*.qml)
list(APPEND _layer_files ${_app_test_qml})
set(KELVARO_LAYER_CHECK ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/layer-order)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layerorder.stamp
  COMMAND ${KELVARO_LAYER_CHECK} --order --stamp ${CMAKE_BINARY_DIR}/layerorder.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/layer-order
          ${CMAKE_SOURCE_DIR}/designkit/CMakeLists.txt ${CMAKE_SOURCE_DIR}/app/CMakeLists.txt
          ${CMAKE_SOURCE_DIR}/engine/CMakeLists.txt
          ${_layer_files}
  COMMENT "Checking the kit's, the application's and the engine's order"
  VERBATIM)
add_custom_target(layer_order DEPENDS ${CMAKE_BINARY_DIR}/layerorder.stamp)

# kelvaro_refused_rows(<test prefix> COMMAND <check…> ROWS "<name>|<pattern>"…):
# one test a row, <test prefix><name>, which runs the check on a wrong-way
# tree and passes when its output matches the row's pattern: the file, line
# and reason of one refused form.
function(kelvaro_refused_rows prefix)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "COMMAND;ROWS")
  foreach(_row IN LISTS _arg_ROWS)
    string(FIND "${_row}" "|" _bar)
    string(SUBSTRING "${_row}" 0 ${_bar} _name)
    math(EXPR _bar "${_bar} + 1")
    string(SUBSTRING "${_row}" ${_bar} -1 _expect)
    add_test(NAME ${prefix}${_name} COMMAND ${_arg_COMMAND})
    set_tests_properties(${prefix}${_name} PROPERTIES PASS_REGULAR_EXPRESSION "${_expect}")
  endforeach()
endfunction()
