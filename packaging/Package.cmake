# The Debian package (`make package`): cpack's DEB generator over the install
# rules, with the libraries' packages found by dpkg-shlibdeps and the rest of
# what the program needs at run time named here.
set(LORVANE_PACKAGE_MAINTAINER "Lorvane-Team <team@lorvane.example.org>"
    CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")

# The copyright and changelog files Debian asks for in usr/share/doc/lorvane.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(LORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lorvane)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/share/doc/lorvane/copyright
               @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog
               @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog VERBATIM)
add_custom_target(lorvane_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/share/doc/lorvane/copyright
              ${CMAKE_BINARY_DIR}/share/doc/lorvane/changelog.gz
        DESTINATION ${LORVANE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "design and print monthly wall-calendar sheets
Lorvane designs and prints monthly wall-calendar sheets: a month band, a
weekday band and a grid of 7 x 6 date fields with holidays, moon phases,
zodiac signs and ISO week numbers. Every length is set in tenths of a
millimetre and laid out in the chosen printer's own pixels, so the preview
shows what the printer will produce. It ships holiday schemes for every
German state and for Austria, prints on every CUPS printer and on a
built-in PDF printer, and lorvane-export writes the sheets without a window
as PDF, PNG or SVG. The program speaks German.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the SVG plugins that draw the window icon,
# Qt's image plugins that read WebP and TIFF pictures, Qt's German texts for
# its own dialogs, the CUPS library behind Qt's print plugin, the typefaces the
# font rules name and the time zones for TZ.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-image-formats-plugins, qt6-translations-l10n, libcups2, fontconfig, fonts-wine, fonts-liberation2, fonts-dejavu-core, tzdata")
# A local print server. Qt's X11 platform is part of libqt6gui6 and serves
# Wayland desktops too, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FontconfigLink.cmake)

include(CPack)
