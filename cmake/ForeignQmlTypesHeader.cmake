# kelvaro_foreign_qml_types(<library> <header>): extracts the library's
# metatypes and writes <header> (ForeignQmlTypes.cmake), which registers the
# library's QML types in the QML module that lists <header> in its SOURCES.
# The library keeps no QML registration of its own, so a program may link it
# without a QML module.
function(kelvaro_foreign_qml_types library header)
  qt6_extract_metatypes(${library})
  get_target_property(_metatypes ${library} INTERFACE_QT_META_TYPES_BUILD_FILE)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DMETATYPES=${_metatypes} -DOUTPUT=${header}
      -P ${CMAKE_SOURCE_DIR}/cmake/ForeignQmlTypes.cmake
    DEPENDS ${_metatypes} ${CMAKE_SOURCE_DIR}/cmake/ForeignQmlTypes.cmake
    COMMENT "QML types of ${library}"
    VERBATIM)
endfunction()
