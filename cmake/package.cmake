# The Debian package of the client (`./dev package`): what the install rules put in place, with
# the shared libraries it needs found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VENDOR "Zelvo Technologies")
set(CPACK_PACKAGE_CONTACT "Zelvo Technologies <support@zelvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "move files between this PC and phones")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvo moves files between a PC and phones (Android, iOS) or another PC over a\n"
    "shared LAN or a Wi-Fi hotspot. A phone connects by scanning the QR code the PC\n"
    "shows, by joining the PC's hotspot or by finding it on the local network.\n"
    ".\n"
    "This package holds zelvo, the windowed client, with \"Send with Zelvo\" for\n"
    "Dolphin, Nemo and GNOME Files, and zelvo-cli, the headless one, with a systemd\n"
    "user unit that receives on a machine without a desktop.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# 0644 for the control files, as dpkg and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvo.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as a plugin, so no link shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# "Open" and the installer hand-off go through xdg-open; Wi-Fi through nmcli. The fonts cover
# the 41 languages; Qt's own translations are its dialogs' texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "network-manager")
include(CPack)
