# The Debian package: the program folder in /usr/lib/kinreed (the settings then live in
# the user's configuration folder), the commands in /usr/bin, and the same desktop entry,
# icon and MIME type as the installer writes, in the system's places.
include(GNUInstallDirs)
set(KINREED_PACKAGE_DIR lib/kinreed)

install(TARGETS kinreed kinreed-cli RUNTIME DESTINATION ${KINREED_PACKAGE_DIR})
install(TARGETS xpict_2 LIBRARY DESTINATION ${KINREED_PACKAGE_DIR})
install(FILES
  ${KINREED_PROGRAM_DIR}/k6englis.lan ${KINREED_PROGRAM_DIR}/k6deutsch.lan
  ${KINREED_PROGRAM_DIR}/kinreed-en.html ${KINREED_PROGRAM_DIR}/kinreed-de.html
  ${KINREED_PROGRAM_DIR}/KNRDPROF.632 ${KINREED_PROGRAM_DIR}/prof632.org
  ${KINREED_PROGRAM_DIR}/PERSON.KRF ${KINREED_PROGRAM_DIR}/FAMILY.KRF ${KINREED_PROGRAM_DIR}/ANCESTOR.KRF
  DESTINATION ${KINREED_PACKAGE_DIR})
install(DIRECTORY ${KINREED_PROGRAM_DIR}/demo DESTINATION ${KINREED_PACKAGE_DIR} FILES_MATCHING PATTERN "*.ge6")
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  foreach(program kinreed kinreed-cli)
    file(CREATE_LINK ../${KINREED_PACKAGE_DIR}/\${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" SYMBOLIC)
  endforeach()")
install(FILES ${KINREED_ARTWORK_DIR}/kinreed.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KINREED_ARTWORK_DIR}/kinreed.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${KINREED_ARTWORK_DIR}/kinreed.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${KINREED_ARTWORK_DIR}/kinreed.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/mimetypes
        RENAME application-x-kinreed.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinreed)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Kinreed <kinreed@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Family history program: databases, trees, reports and GEDCOM")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
