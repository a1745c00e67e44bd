# The package of both programs: `cpack` in the build directory. The Linux build makes a Debian
# package, whose library dependencies are worked out from the binaries by dpkg-shlibdeps (Qt's
# SVG plugin, which skarnfe loads for its pictures, is named by hand since no binary links it).
# The Windows build makes a setup program (cmake/windows-package.cmake).
file(STRINGS ${CMAKE_SOURCE_DIR}/morvane/launch/programstate.h version_line
     REGEX "AppVersion = QStringLiteral")
string(REGEX MATCH "[0-9][0-9.]*" launcher_version "${version_line}")

set(CPACK_PACKAGE_NAME morvane-skarnfe)
set(CPACK_PACKAGE_VERSION ${launcher_version})
set(CPACK_PACKAGE_CONTACT "morvane-maintainers@users.noreply.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quake 2 launcher morvane and Quake 1 front end skarnfe")
set(CPACK_PACKAGE_DESCRIPTION
    "morvane turns a settings window into a Quake 2 command line (single player, hosting or \
joining a server, deathmatch flags, mods) and starts the game; shortcuts and file managers \
can drive it with switches. skarnfe holds the Quake 1 start-up options for the Skarn mod and \
writes and starts Skarn.bat in the Quake 1 directory.")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
endif()
include(CPack)
