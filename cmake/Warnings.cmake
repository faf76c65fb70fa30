# Every target of ours gets the same warning set through this function.
function(zarnix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()
