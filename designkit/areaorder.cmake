# The kit's one-way order, checked: no area uses a type or includes a header
# of an area that is not below it. Run as a script:
#   cmake -DKIT=<designkit folder> -DORDER=<file> [-DSTAMP=<file>]
#         [-DWHAT=<order named in the failure>] -P areaorder.cmake
# The application checks its folders with the same script (KIT=app, WHAT
# naming app/README.md).
# ORDER sets ORVIA_AREAS (bottom to top) and ORVIA_BELOW_<area> (every area
# below it, directly or not). The QML types of an area are its QML files'
# names and the names its headers register (QML_ELEMENT, QML_NAMED_ELEMENT);
# a use is a capitalised word in QML outside comments and strings, an
# `import Orvia.<area>` line in QML, or an #include "<header>" in C++. Any
# use against the order is reported with its file, and the script fails.
cmake_minimum_required(VERSION 3.25)
include(${ORDER})
if(NOT WHAT)
  set(WHAT "the kit's order (designkit/README.md)")
endif()

# Which area owns each QML type and each header.
foreach(area ${ORVIA_AREAS})
  file(GLOB_RECURSE _qml RELATIVE ${KIT}/${area} ${KIT}/${area}/*.qml)
  foreach(f ${_qml})
    get_filename_component(_name ${f} NAME_WE)
    set(_type_${_name} ${area})
  endforeach()
  file(GLOB_RECURSE _headers ${KIT}/${area}/*.h)
  foreach(h ${_headers})
    get_filename_component(_name ${h} NAME)
    set(_header_${_name} ${area})
    file(READ ${h} _text)
    string(REGEX MATCHALL "QML_NAMED_ELEMENT\\(([A-Za-z0-9_]+)\\)" _named "${_text}")
    foreach(n ${_named})
      string(REGEX REPLACE "QML_NAMED_ELEMENT\\(([A-Za-z0-9_]+)\\)" "\\1" n "${n}")
      set(_type_${n} ${area})
    endforeach()
    # A class or namespace whose body says QML_ELEMENT before any brace.
    string(REGEX MATCHALL "(class|struct|namespace) [A-Za-z0-9_]+[^;{}/\n]*\n?{[^{}]*QML_ELEMENT" _elements "${_text}")
    foreach(e ${_elements})
      string(REGEX REPLACE "^(class|struct|namespace) ([A-Za-z0-9_]+).*" "\\2" n "${e}")
      set(_type_${n} ${area})
    endforeach()
  endforeach()
endforeach()

# A resource of another area, named by its path (a shader, an image, a QML
# file): e.g. ":/qt/qml/Orvia/platform/shaders/blur.frag.qsb". A module that is
# not linked has no such resource, so the use must follow the order too. The
# catalogue's previews are the exception: an area's catalogue entries name
# them for the catalogue to load, and no area loads them itself.
# The one resource looked up upwards on purpose: the theme settings offer the
# theme studio only when a program has linked it (QFile::exists first).
set(_looked_up ":/qt/qml/Orvia/studio/ThemeStudio.qml")
# Reads _text, _rel and _allowed of the caller; adds to its _faults.
function(orvia_check_resources)
  string(REGEX MATCHALL ":/qt/qml/Orvia/[A-Za-z0-9_]+/[^\"\n]*" _urls "${_text}")
  foreach(u ${_urls})
    if(u MATCHES "^:/qt/qml/Orvia/catalogue/previews/" OR u IN_LIST _looked_up)
      continue()
    endif()
    string(REGEX REPLACE "^:/qt/qml/Orvia/([A-Za-z0-9_]+)/.*" "\\1" _owner "${u}")
    if(_owner IN_LIST ORVIA_AREAS AND NOT _owner IN_LIST _allowed)
      list(APPEND _faults "${_rel} names ${u} of ${_owner}/")
    endif()
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()
set(_faults)
foreach(area ${ORVIA_AREAS})
  set(_allowed ${area} ${ORVIA_BELOW_${area}})
  file(GLOB_RECURSE _qml ${KIT}/${area}/*.qml)
  foreach(f ${_qml})
    file(READ ${f} _text)
    file(RELATIVE_PATH _rel ${KIT} ${f})
    # Each area is a QML module of its own, Orvia.<area>: an import of an
    # area above is against the order even where no type of it is used.
    string(REGEX MATCHALL "(^|\n)import Orvia\\.[A-Za-z0-9_]+" _imports "${_text}")
    foreach(i ${_imports})
      string(REGEX REPLACE ".*import Orvia\\.([A-Za-z0-9_]+)" "\\1" i "${i}")
      if(i IN_LIST ORVIA_AREAS AND NOT i IN_LIST _allowed)
        list(APPEND _faults "${_rel} imports Orvia.${i} of ${i}/")
      endif()
    endforeach()
    orvia_check_resources()
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" _text "${_text}")
    string(REGEX REPLACE "//[^\n]*" "" _text "${_text}")
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" _text "${_text}")
    string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)*'" "''" _text "${_text}")
    string(REGEX MATCHALL "[A-Z][A-Za-z0-9_]*" _words "${_text}")
    list(REMOVE_DUPLICATES _words)
    foreach(w ${_words})
      if(DEFINED _type_${w} AND NOT _type_${w} IN_LIST _allowed)
        list(APPEND _faults "${_rel} uses ${w} of ${_type_${w}}/")
      endif()
    endforeach()
  endforeach()
  file(GLOB_RECURSE _cpp ${KIT}/${area}/*.h ${KIT}/${area}/*.cpp)
  foreach(f ${_cpp})
    file(READ ${f} _text)
    file(RELATIVE_PATH _rel ${KIT} ${f})
    orvia_check_resources()
    file(STRINGS ${f} _includes REGEX "^#include \"[^\"]+\"")
    foreach(i ${_includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" i "${i}")
      get_filename_component(i ${i} NAME)
      if(DEFINED _header_${i} AND NOT _header_${i} IN_LIST _allowed)
        file(RELATIVE_PATH _rel ${KIT} ${f})
        list(APPEND _faults "${_rel} includes ${i} of ${_header_${i}}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Uses against ${WHAT}:\n  ${_text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
