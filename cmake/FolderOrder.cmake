# A one-way order of a layer's folders (the kit's areas, the application's
# folders). The layer's libraries follow it (each folder's library links the
# folders it lists); scripts/layer-order reads the same lines and checks
# the QML against it.
#
# folder_order_add(<prefix> <name> [BELOW <folder>...]) puts <name> on top of
# the order: it appends it to <prefix>_AREAS (bottom to top), sets
# <prefix>_DIRECT_<name> to the folders it lists and <prefix>_BELOW_<name> to
# every folder below it, directly or not. Each folder it lists must already
# be in the order. A macro, so the variables land in the caller's scope.
macro(folder_order_add prefix name)
  cmake_parse_arguments(_fo "" "" "BELOW" ${ARGN})
  set(_fo_all)
  foreach(_fo_b ${_fo_BELOW})
    if(NOT _fo_b IN_LIST ${prefix}_AREAS)
      message(FATAL_ERROR "${name}: ${_fo_b} is not below it")
    endif()
    list(APPEND _fo_all ${_fo_b} ${${prefix}_BELOW_${_fo_b}})
  endforeach()
  list(REMOVE_DUPLICATES _fo_all)
  set(${prefix}_BELOW_${name} ${_fo_all})
  set(${prefix}_DIRECT_${name} ${_fo_BELOW})
  list(APPEND ${prefix}_AREAS ${name})
endmacro()

# folder_order_complete(<prefix> <root> <layer>) fails configuring when a
# folder of <root> (other than tests/) has no place in the order. <layer>
# names the layer in the failure ("the kit").
function(folder_order_complete prefix root layer)
  file(GLOB _folders LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(_f ${_folders})
    if(IS_DIRECTORY ${root}/${_f} AND NOT _f STREQUAL "tests" AND NOT _f IN_LIST ${prefix}_AREAS)
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${root}/${_f})
      message(FATAL_ERROR "${_rel} has no place in ${layer}'s order")
    endif()
  endforeach()
endfunction()
