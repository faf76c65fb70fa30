# Layering as a build fact: platform <- engine <- game. Each layer's targets get only the include
# roots they may use, so that "game/..." does not exist for the engine and "platform/..." does not
# exist for the engine or the game. The roots live in the build tree and each holds one link to its
# layer's source folder, which keeps the include paths the code writes ("engine/Core/Color.hpp").
#
# The libraries that only the platform may use (SDL, OpenGL, FreeType, fontconfig, libopenmpt, curl)
# partly live in the compiler's own include root, which no target can be kept from seeing. Engine and
# game code is therefore compiled with LayerGuard.hpp forced in first: it poisons a name that each of
# those libraries' headers declares, so including one of them fails to compile there too.
set(ZARNIX_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
foreach(layer engine platform game)
  file(MAKE_DIRECTORY ${ZARNIX_LAYER_ROOTS}/${layer})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${ZARNIX_LAYER_ROOTS}/${layer}/${layer} SYMBOLIC)
endforeach()
# Programs made of every layer (the entry, tools, tests, benchmarks) see all roots.
set(ZARNIX_ALL_LAYERS ${ZARNIX_LAYER_ROOTS}/engine ${ZARNIX_LAYER_ROOTS}/platform ${ZARNIX_LAYER_ROOTS}/game)

# zarnix_layer_target(<target> <engine|platform|game>): the include roots and guard of one layer.
function(zarnix_layer_target target layer)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(roots ${ZARNIX_LAYER_ROOTS}/engine)
  if(NOT layer STREQUAL "engine")
    list(APPEND roots ${ZARNIX_LAYER_ROOTS}/${layer})
  endif()
  target_include_directories(${target} PUBLIC ${roots})
  if(NOT layer STREQUAL "platform")
    target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/LayerGuard.hpp)
  endif()
endfunction()

# zarnix_layer(<layer> [<dir>]): every target defined in the current folder and below it.
function(zarnix_layer layer)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 1)
    set(dir ${ARGV1})
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    zarnix_layer_target(${target} ${layer})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zarnix_layer(${layer} ${subdir})
  endforeach()
endfunction()
