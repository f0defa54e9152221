# The Debian package: `cpack -G DEB` in a build folder writes
# zeilade_<version>_<architecture>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeilade)
set(CPACK_PACKAGE_VENDOR "The Grosse Zeilade developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game with two packs in eight rows")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Grosse Zeilade developers <zeilade@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Below the summary line, which CPack writes first.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Grosse Zeilade lays 104 cards face up in eight rows of thirteen. A card\n"
  "moves into a gap when it is of the same suit and one rank below the card\n"
  "left of the gap. The game is won when every row runs in one suit from its\n"
  "ace down to the two. Games are numbered, saved as records that open with a\n"
  "double click, and replayed move by move. The package also holds\n"
  "zeilade-cli, the command-line companion (deals, record checks, hints and\n"
  "solver statistics).")
# dpkg-shlibdeps finds the libraries the programs link; it cannot see what Qt
# loads at run time: the platform plugins (no window without xcb), the German
# translations of Qt's own texts, and a font for the menus and the rules text.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
