# The real installation medium installed without windows into a fresh home, the program
# run from there on the demonstration data, then uninstalled without a trace.
# Called with -DBUILD=<build folder> -DMEDIUM=<medium folder> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" --target installation_medium
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  fail("the installation medium could not be built")
endif()

file(REMOVE_RECURSE "${WORK}")
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${home}")
set(dest "${home}/Kinreed")
set(user_env HOME=${home} XDG_DATA_HOME= XDG_CONFIG_HOME= XPICT_FOLDER=)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env}
    "${MEDIUM}/kinreed-setup" --unattended --destination "${dest}" --languages english,deutsch
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("kinreed-setup failed (${rc}): ${err}")
endif()
string(JSON packs GET "${out}" language_packs)
if(NOT packs EQUAL 2)
  fail("two language packs expected: ${out}")
endif()
foreach(file kinreed kinreed-cli libxpict_2.so k6englis.lan k6deutsch.lan kinreed-en.html KNRDPROF.632 PERSON.KRF
             Lindaker-family.ge6 kinreed-uninstall kinreed-install.manifest)
  if(NOT EXISTS "${dest}/${file}")
    fail("${file} was not installed")
  endif()
endforeach()
file(READ "${home}/.local/share/applications/kinreed.desktop" entry)
if(NOT entry MATCHES "Exec=\"${dest}/kinreed\" %f")
  fail("the desktop entry does not start the installed program: ${entry}")
endif()
file(READ "${home}/.config/mimeapps.list" defaults)
if(NOT defaults MATCHES "application/x-kinreed=kinreed.desktop;")
  fail("the desktop entry is not the default program of the file type: ${defaults}")
endif()

execute_process(COMMAND "${dest}/kinreed-cli" info "${dest}/Lindaker-family.ge6"
  OUTPUT_VARIABLE info RESULT_VARIABLE rc)
string(JSON persons GET "${info}" persons)
if(NOT rc EQUAL 0 OR NOT persons EQUAL 60)
  fail("the installed demonstration data does not read: ${info}")
endif()

find_program(XDG_MIME xdg-mime)
if(XDG_MIME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} XDG_CURRENT_DESKTOP=X-Generic
      ${XDG_MIME} query default application/x-kinreed
    OUTPUT_VARIABLE default OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT default STREQUAL "kinreed.desktop")
    fail("xdg-mime names \"${default}\" as the program of Kinreed data")
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} "${dest}/kinreed-uninstall"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("kinreed-uninstall failed: ${err}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true "${home}/*")
if(left)
  fail("the uninstaller left: ${left}")
endif()
