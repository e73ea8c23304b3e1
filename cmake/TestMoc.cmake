# kelvaro_moc_test(<target> <source>): a Qt Test program keeps its test class
# in its one source and includes "<name>.moc" at the end; a single moc run
# makes that file. (AUTOMOC would also scan the target, run the compiler for
# its predefined macros and compile a file of its own, for each of some
# seventy programs.)
function(kelvaro_moc_test target source)
  get_filename_component(_name ${source} NAME_WE)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  add_custom_command(OUTPUT ${_dir}/${_name}.moc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND Qt6::moc -o ${_dir}/${_name}.moc ${source}
    DEPENDS ${source} Qt6::moc
    COMMENT "moc ${_name}.cpp"
    VERBATIM)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_sources(${target} PRIVATE ${_dir}/${_name}.moc)
  target_include_directories(${target} PRIVATE ${_dir})
endfunction()
