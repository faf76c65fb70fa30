# `cpack -G DEB` in the build folder packs what the install rules (cmake/Install.cmake) lay out under
# /usr into zarnix_<version>_<arch>.deb. Run it from a RelWithDebInfo or Release build: the binaries
# are stripped on the way into the package, the build's own copies keep their debug information.
set(ZARNIX_PACKAGE_MAINTAINER "The Zarnix Team <maintainers@users.noreply.c-seed-83d4d382.example>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zarnix Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertically scrolling space shooter")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZARNIX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zarnix.github.io/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Fly a fighter up an endless column of space. Enemy formations, orbital
stations, floating islands and meteorites come down at you; what you destroy
drops prizes that change your weapon, shield, health and score. Stages follow
each other without end, each harder than the last.

The game keeps a local high-score table and can report to a world table. The
package also holds that table's server, zarnix-scores (with a systemd unit,
not enabled), and oiltool, which unpacks and repacks the game's picture files
for modders.")
# dpkg-shlibdeps finds the libraries; the fonts are found by name at run time, so they are listed
# here (see fonts.conf: the stand-ins for the faces the game asks for).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-aenigma, fonts-bebas-neue, fonts-dejavu-core, fonts-liberation2, fonts-yanone-kaffeesatz")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
