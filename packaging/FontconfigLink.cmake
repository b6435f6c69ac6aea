# Run by CPack on the staged files: puts the font rules in force on the
# installed system. fontconfig reads /etc/fonts/conf.d; the link (not a copy)
# keeps the one file under /usr, and dpkg removes the link with the package.
set(link ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/etc/fonts/conf.d/60-lorvane-fonts.conf)
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/etc/fonts/conf.d)
file(CREATE_LINK /usr/share/lorvane/60-lorvane-fonts.conf ${link} SYMBOLIC)
