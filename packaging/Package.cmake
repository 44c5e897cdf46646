# The desktop install (cmake --install) and its Debian package (cpack): the game in bin, its
# assets in share/laneshift, a desktop entry, an icon in the hicolor theme and AppStream
# metainfo. AppStream takes screenshots only as web addresses, so they wait for a published one.
set(id com.quelmar.laneshift)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME laneshift)
set(CPACK_PACKAGE_VENDOR "Quelmar")
set(CPACK_PACKAGE_CONTACT "Laneshift developers <laneshift@quelmar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D car-racing game: an endless highway run and level races")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A player needs no debug information: the installed game stays a few MiB.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The run-time libraries come from what the game links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
