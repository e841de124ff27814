# The Debian package: `cpack -G DEB` in the build directory, after a build. Its dependencies are
# read from the libraries the program links (dpkg-shlibdeps), never written by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numarix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${NUMARIX_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${NUMARIX_DEVELOPER} <${NUMARIX_EMAIL_2}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators exact to the last digit they show")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the program: the tests, benchmarks and the replay tool install nothing.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NUMARIX_WEB_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (the About box's buttons, the command line's usage) in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS wx3.2-i18n)
# CPack puts the summary above this text and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "NUMARIX is a suite of five calculators started from one home window: a
standard calculator, a scientific calculator, a programmer calculator on
64-bit values in four bases, a converter between units of twelve physical
categories and an arbitrary-precision calculator on big floats and big
integers.")
include(CPack)
