# `cmake --install` (and CPack, with the prefix /usr) lays the game out as a Debian game:
#
#   games/zarnix                    the game
#   share/games/zarnix/             what it reads: Data/, Sounds/, fonts.conf
#   bin/zarnix-scores, bin/oiltool  the score server and the data-file tool
#   share/applications, share/metainfo, share/icons/hicolor, share/man, share/doc/zarnix,
#   lib/systemd/system              desktop entry, catalogue entry, icons, manuals, docs, server unit
#
# The game finds its data as ../share/games/zarnix from its own folder, so these two places are fixed
# relative to each other rather than taken from GNUInstallDirs, whose folders a packager may move.
# Tests, benchmarks, fuzz targets, static libraries and headers are not installed.
set(ZARNIX_INSTALL_GAMES_DIR games)
set(ZARNIX_INSTALL_DATA_DIR share/games/zarnix)

if(TARGET zarnix)
  install(TARGETS zarnix RUNTIME DESTINATION ${ZARNIX_INSTALL_GAMES_DIR})
endif()
install(TARGETS zarnix-scores oiltool RUNTIME DESTINATION bin)

# Only what the generators wrote: a game run in build/game may have left Config.cfg or captures there.
install(DIRECTORY ${ZARNIX_RUNTIME_DIR}/Data DESTINATION ${ZARNIX_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "*.oil")
install(DIRECTORY ${ZARNIX_RUNTIME_DIR}/Sounds DESTINATION ${ZARNIX_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "*.wav" PATTERN "*.xm")
# The font rules name font families only, no paths, so the build's copy works from anywhere.
install(FILES ${ZARNIX_RUNTIME_DIR}/fonts.conf DESTINATION ${ZARNIX_INSTALL_DATA_DIR})

foreach(size IN LISTS ZARNIX_ICON_SIZES)
  install(FILES ${ZARNIX_ICON_THEME_DIR}/${size}x${size}/apps/zarnix.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

add_subdirectory(${PROJECT_SOURCE_DIR}/dist ${CMAKE_BINARY_DIR}/dist)
