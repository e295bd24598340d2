# Runs kinreed-cli report on a generated database and checks the files it writes.
# Called with -DCLI=<kinreed-cli> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

# Runs the tool; sets <prefix>_OUT, <prefix>_ERR and <prefix>_RC in the caller.
function(run_cli prefix)
  execute_process(COMMAND "${CLI}" ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${prefix}_OUT "${out}" PARENT_SCOPE)
  set(${prefix}_ERR "${err}" PARENT_SCOPE)
  set(${prefix}_RC "${rc}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(db "${WORK}/Generated.ge6")
run_cli(gen generate 200 "${db}")
if(NOT gen_RC EQUAL 0)
  fail("generate: ${gen_ERR}")
endif()

# The person list of everybody as RTF, with header and notes.
run_cli(list report "${db}" 3 "${WORK}/list.rtf" --scope 14 --options d4,d6,d14,di1,di2,di3)
if(NOT list_RC EQUAL 0)
  fail("report 3 exit code ${list_RC}: ${list_ERR}")
endif()
string(JSON kind GET "${list_OUT}" kind)
if(NOT kind EQUAL 3)
  fail("report 3 says kind ${kind}")
endif()
file(READ "${WORK}/list.rtf" rtf LIMIT 40)
if(NOT rtf MATCHES "^{\\\\rtf1\\\\ansi\\\\ansicpg1252")
  fail("list.rtf does not start as RTF: ${rtf}")
endif()
if(EXISTS "${WORK}/list.rtf.tmp")
  fail("the temporary file was left behind")
endif()

# The book of the first person's descendants.
run_cli(book report "${db}" 14 "${WORK}/book.rtf" --person 1 --options d4,d6)
if(NOT book_RC EQUAL 0)
  fail("report 14 exit code ${book_RC}: ${book_ERR}")
endif()

# The same list and the picture mosaic as PDF: the pages are counted.
foreach(kind 3 10)
  run_cli(pdf report "${db}" ${kind} "${WORK}/report${kind}.pdf" --scope 14 --options di1,di2)
  if(NOT pdf_RC EQUAL 0)
    fail("report ${kind} as PDF exit code ${pdf_RC}: ${pdf_ERR}")
  endif()
  string(JSON pages GET "${pdf_OUT}" pages)
  if(NOT pages GREATER 0)
    fail("report ${kind} as PDF has ${pages} pages")
  endif()
  file(READ "${WORK}/report${kind}.pdf" head LIMIT 5)
  if(NOT head MATCHES "^%PDF-")
    fail("report${kind}.pdf is no PDF: ${head}")
  endif()
endforeach()

# Refusals: a kind without RTF, a scope without its person, an unknown option.
foreach(case "10;--scope;14" "3;--scope;2" "3;--options;x7")
  list(GET case 0 kind)
  list(SUBLIST case 1 -1 extra)
  run_cli(bad report "${db}" ${kind} "${WORK}/bad.rtf" ${extra})
  if(NOT bad_RC EQUAL 2)
    fail("report ${case} exit code ${bad_RC}, expected 2")
  endif()
  if(EXISTS "${WORK}/bad.rtf")
    fail("report ${case} wrote a file")
  endif()
endforeach()
