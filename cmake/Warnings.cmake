# Every target of ours gets the same warning set through this function. CI turns warnings into
# errors (ZARNIX_WARNINGS_AS_ERRORS) so a new one cannot land; a developer on another compiler
# keeps building.
option(ZARNIX_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(zarnix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(ZARNIX_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
