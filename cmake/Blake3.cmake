# Builds the official BLAKE3 C library from the sources Debian ships in
# librust-blake3-dev (never copied into this repository), with the x86-64
# SIMD assembly and runtime dispatch. Defines the target `blake3` and
# BLAKE3_SOURCE_DIR (for the internal header the segment hasher needs).

file(GLOB _blake3_candidates LIST_DIRECTORIES true "/usr/share/cargo/registry/blake3-*/c")
list(SORT _blake3_candidates COMPARE NATURAL ORDER DESCENDING)
list(GET _blake3_candidates 0 BLAKE3_SOURCE_DIR)
if(NOT EXISTS "${BLAKE3_SOURCE_DIR}/blake3.c")
  message(FATAL_ERROR "BLAKE3 C sources not found: install librust-blake3-dev (scripts/install-deps)")
endif()
message(STATUS "BLAKE3 sources: ${BLAKE3_SOURCE_DIR}")

set(_b3 "${BLAKE3_SOURCE_DIR}")
set(_blake3_sources
  ${_b3}/blake3.c
  ${_b3}/blake3_dispatch.c
  ${_b3}/blake3_portable.c)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  enable_language(ASM)
  list(APPEND _blake3_sources
    ${_b3}/blake3_sse2_x86-64_unix.S
    ${_b3}/blake3_sse41_x86-64_unix.S
    ${_b3}/blake3_avx2_x86-64_unix.S
    ${_b3}/blake3_avx512_x86-64_unix.S)
else()
  list(APPEND _blake3_sources ${_b3}/blake3_neon.c)
endif()

add_library(blake3 STATIC ${_blake3_sources})
set_target_properties(blake3 PROPERTIES POSITION_INDEPENDENT_CODE ON C_VISIBILITY_PRESET hidden)
target_include_directories(blake3 SYSTEM PUBLIC "${BLAKE3_SOURCE_DIR}")
# Third-party code: no project warnings.
target_compile_options(blake3 PRIVATE -w)
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  target_compile_definitions(blake3 PRIVATE BLAKE3_USE_NEON=1)
endif()
