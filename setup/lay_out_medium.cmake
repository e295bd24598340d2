# Lays out the installation medium in MEDIUM from the built program folder.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${MEDIUM}")
file(MAKE_DIRECTORY "${MEDIUM}/lang/english" "${MEDIUM}/lang/deutsch" "${MEDIUM}/PROGRAM" "${MEDIUM}/DEMO")
file(COPY "${SETUP}" "${UNINSTALL}" DESTINATION "${MEDIUM}")
file(COPY "${SOURCE}/setup1.ins" "${SOURCE}/setup2.ins" "${ARTWORK}/kinreed.png" DESTINATION "${MEDIUM}")
file(COPY "${ARTWORK}/PICTS1" "${ARTWORK}/PICTS2" DESTINATION "${MEDIUM}")
file(COPY "${PROGRAM_DIR}/k6englis.lan" "${PROGRAM_DIR}/kinreed-en.html" DESTINATION "${MEDIUM}/lang/english")
file(COPY "${PROGRAM_DIR}/k6deutsch.lan" "${PROGRAM_DIR}/kinreed-de.html" DESTINATION "${MEDIUM}/lang/deutsch")
file(COPY "${PROGRAM_DIR}/kinreed" "${PROGRAM_DIR}/kinreed-cli" "${XPICT}" "${UNINSTALL}"
          "${PROGRAM_DIR}/KNRDPROF.632" "${PROGRAM_DIR}/prof632.org" "${ARTWORK}/kinreed.png"
     DESTINATION "${MEDIUM}/PROGRAM")
file(GLOB shipped_forms "${PROGRAM_DIR}/*.KRF")
file(COPY ${shipped_forms} DESTINATION "${MEDIUM}/PROGRAM")
file(GLOB demo_databases "${PROGRAM_DIR}/demo/*.ge6")
file(COPY ${demo_databases} DESTINATION "${MEDIUM}/DEMO")
