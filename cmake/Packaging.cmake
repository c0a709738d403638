# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs.
# dpkg-shlibdeps (Debian's dpkg-dev) finds the libraries the program links; what it loads at run
# time without linking is listed by hand: the platform plugins that show a window, and the fonts
# the design's fonts fall back on (Liberation Sans, metric twin of Arial; DejaVu for Greek).
set(CPACK_PACKAGE_NAME parlavox)
set(CPACK_PACKAGE_VENDOR "Parlavox developers")
set(CPACK_PACKAGE_CONTACT "Parlavox developers <parlavox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-person chat over TCP, without a server")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Parlavox is a desktop chat program for two people who know each other's computer. One copy "
    "waits for a call on a TCP port, the other calls it by host and port; once the call is "
    "accepted the two users exchange formatted messages in real time. Conversations can be "
    "logged, loaded and saved, and formatted texts kept as macros. English and Greek interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")

include(CPack)
