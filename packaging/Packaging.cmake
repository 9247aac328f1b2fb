# The Debian package (scripts/package, or `cpack` in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuralin)
set(CPACK_PACKAGE_VENDOR "${NURALIN_VENDOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${NURALIN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline reader for the daily remembrances (adhkar)")
set(CPACK_PACKAGE_DESCRIPTION "Nuralin is a reader for Dalmeer, a classic book of daily remembrances
and supplications (adhkar) from the Quran and the Sunnah. The whole book ships
with the program, so reading never needs a network. Read the book chapter by
chapter, count each remembrance with a tap counter, follow the morning, evening
and sleep sets, search with Arabic-aware matching, keep favourites and count
tasbeeh, in Arabic or English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The binaries are stripped when linked (see packaging/CMakeLists.txt), never by CPack:
# the host checks the module against the digest taken right after linking.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NURALIN_HOMEPAGE}")
# Libraries the binaries link come from dpkg-shlibdeps; what Qt loads at run time (the QML
# modules the views import and those they build on, the SVG plugins for the window icon)
# is listed by hand. Qt's own Arabic strings are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(NURALIN_RUNTIME_PACKAGES
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-templates qml6-module-qtquick-window
  libqt6svg6)
list(JOIN NURALIN_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# A Debian package documents its own history in changelog.Debian.gz.
set(NURALIN_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${NURALIN_RELEASE_DATE}
  OUTPUT_VARIABLE NURALIN_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(linux/changelog.Debian.in ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian.gz
  COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian
  VERBATIM)
add_custom_target(nuralin_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog.Debian.gz DESTINATION ${NURALIN_INSTALL_DOCDIR})

include(CPack)
