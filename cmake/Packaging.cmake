# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs.
# dpkg-shlibdeps (Debian's dpkg-dev) finds the libraries the program links; what it loads at run
# time without linking is listed by hand: the platform plugins that show a window, the SVG plugins
# that draw the icon and emblem, OpenSSL's libcrypto that makes the key pair of encrypted chats,
# and the fonts the design's fonts fall back on (Liberation Sans, metric twin of Arial; DejaVu for
# Greek).
set(CPACK_PACKAGE_NAME parlavox)
set(CPACK_PACKAGE_VENDOR "The Parlavox developers")
# A placeholder until the project has an address of its own; lintian reports it (bogus-mail-host).
set(CPACK_PACKAGE_CONTACT "Parlavox developers <parlavox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-person chat over TCP, without a server")
# The long description, wrapped as Debian shows it; CPack indents it and marks its empty lines.
# Read here, since CPack escapes a CPACK_PACKAGE_DESCRIPTION_FILE for XML (each other&apos;s).
set(description_file ${PROJECT_SOURCE_DIR}/packaging/description.txt)
file(READ ${description_file} CPACK_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description_file})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, libssl3, fonts-liberation, fonts-dejavu-core")

include(CPack)
