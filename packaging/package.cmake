# The Debian package: `cpack -G DEB` in the release build folder. Its
# dependencies on Qt's libraries come from dpkg-shlibdeps; the fonts the
# game asks for by name are added by hand, since no library links them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "poekhali")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Poekhali developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down adventure on a world of tiles, in Russian")
# The long description, wrapped as Debian's tools expect.
set(CPACK_PACKAGE_DESCRIPTION
  "A red-haired hero walks a world of forests, villages, swamps, lava fields\n\
and mines, seen from above. He chops trees, digs ore, gold and crystals,\n\
finds items and keeps them in a pack of 45 slots; shrines and wells\n\
restore his health, lava drains it. The interface is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POEKHALI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POEKHALI_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fontconfig")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
