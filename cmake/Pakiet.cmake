# make package: a Debian package of the installed game (cmake --install's layout).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zebrulka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół Zebrulki")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "domino patience")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "domino patience
 Zebrulka lays out the 28 stones of a double-six domino set in a pyramid of
 seven rows; pairs of face-up stones whose numbers add up to twelve are
 removed until the pyramid is cleared. It keeps statistics and the best time,
 and comes with several stone sets and backgrounds. Polish and English.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZEBRULKA_HOMEPAGE})
# A placeholder until the project has a maintainer's address of its own.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zespół Zebrulki <autor@example.com>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps, plus the font the windows are laid out for,
# which the game loads by its path in fonts-wine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
set(CPACK_STRIP_FILES ON)
# The desktop database and the icon cache are refreshed by the triggers Debian's
# own packages hold on those folders: no maintainer scripts of our own.
include(CPack)
