# kelvaro_batch_compiled_qml(<target>): the compiled QML of a QML module (one
# generated C++ file per QML file, each in a namespace of its own) builds in
# batches, so the Qt headers every such file includes are parsed once per
# batch instead of once per file. The target's own C++ sources, known when
# this is called, stay single files.
function(kelvaro_batch_compiled_qml target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "/\\.rcc/qmlcache/")
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
endfunction()
