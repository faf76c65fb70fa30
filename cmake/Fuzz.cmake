# libFuzzer targets (fuzz/), built with clang under AddressSanitizer and UndefinedBehaviorSanitizer.
# Every library of the tree is instrumented for coverage, so the fuzzer sees into the code it feeds.
# scripts/fuzz.sh configures a tree with this option on, builds `zarnix_fuzz` and runs every target.
if(ZARNIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZARNIX_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# zarnix_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...>
#                        [MAX_LEN <bytes>] [MALLOC_LIMIT_MB <mb>] [TIMEOUT <seconds>])
# One executable per target; its LLVMFuzzerTestOneInput takes one input and its FuzzSeeds()
# (fuzz/FuzzTarget.hpp) gives the inputs the run starts from. MAX_LEN is the largest input tried,
# MALLOC_LIMIT_MB the largest single allocation any input may cause (more is reported as a fault)
# and TIMEOUT the longest any input may run.
function(zarnix_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "MAX_LEN;MALLOC_LIMIT_MB;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 65536)
  endif()
  if(NOT ARG_MALLOC_LIMIT_MB)
    set(ARG_MALLOC_LIMIT_MB 256)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 2)
  endif()
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/FuzzSeeds.cpp)
  zarnix_warnings(${name})
  target_include_directories(${name} PRIVATE ${ZARNIX_ALL_LAYERS} ${PROJECT_SOURCE_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(zarnix_fuzz ${name})
  # One line per target for scripts/fuzz.sh: name, then the libFuzzer flags that bound it.
  file(APPEND ${ZARNIX_FUZZ_LIST}
       "${name} -max_len=${ARG_MAX_LEN} -malloc_limit_mb=${ARG_MALLOC_LIMIT_MB} -timeout=${ARG_TIMEOUT}\n")
endfunction()
