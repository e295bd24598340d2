# Runs kinreed-cli tree on the demonstration database: sheets, a poster and both fan charts as
# PDF, the pages pdfinfo counts against those the JSON names, and the arguments it refuses.
# Called with -DCLI=<kinreed-cli> -DDEMO=<demonstration database> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/cli_test_helpers.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(NOT EXISTS "${DEMO}")
  fail("the demonstration database is missing: ${DEMO}")
endif()
find_program(PDFINFO pdfinfo REQUIRED)

# The items of <list> from <first> on; empty when it has no more.
function(items_from list first result)
  list(LENGTH list length)
  set(items "")
  if(length GREATER first)
    list(SUBLIST list ${first} -1 items)
  endif()
  set(${result} "${items}" PARENT_SCOPE)
endfunction()

# Anders (record 1) has the descendants, Clara (59, the youngest) the ancestors.
# Each case: name, kind, root, least and most boxes, then the options.
foreach(case
    "sheets;2;1;30;60;--mode;10"
    "poster;2;1;30;60;--mode;20;--paper;A3"
    "ancestors;1;59;5;15;--generations;4;--paper;Letter"
    "descendant_fan;5;1;30;60"
    "ancestor_fan;6;59;5;63;--mode;40")
  list(GET case 0 name)
  list(GET case 1 kind)
  list(GET case 2 root)
  list(GET case 3 least)
  list(GET case 4 most)
  items_from("${case}" 5 options)
  set(pdf "${WORK}/${name}.pdf")
  run_cli(tree tree "${DEMO}" ${kind} ${root} "${pdf}" ${options})
  if(NOT tree_RC EQUAL 0)
    fail("tree ${name} exit code ${tree_RC}: ${tree_ERR}")
  endif()
  string(JSON boxes GET "${tree_OUT}" boxes)
  string(JSON pages GET "${tree_OUT}" pages)
  if(boxes LESS least OR boxes GREATER most)
    fail("tree ${name} has ${boxes} boxes, expected ${least} to ${most}")
  endif()
  set(boxes_${name} ${boxes})
  execute_process(COMMAND "${PDFINFO}" "${pdf}" OUTPUT_VARIABLE info RESULT_VARIABLE info_rc)
  if(NOT info_rc EQUAL 0)
    fail("pdfinfo cannot read ${name}.pdf")
  endif()
  string(REGEX MATCH "Pages: +([0-9]+)" found "${info}")
  expect_equal("${CMAKE_MATCH_1}" "${pages}" "pages of ${name}.pdf")
  set(pages_${name} ${pages})
  set(info_${name} "${info}")
  if(EXISTS "${pdf}.tmp")
    fail("tree ${name} left its temporary file behind")
  endif()
endforeach()

# The same descendants on sheets, as a poster and as a fan; more ancestors without a limit.
expect_equal("${boxes_poster}" "${boxes_sheets}" "boxes of the poster")
expect_equal("${boxes_descendant_fan}" "${boxes_sheets}" "boxes of the descendant fan")
if(NOT boxes_ancestor_fan GREATER boxes_ancestors)
  fail("the ancestor fan of every generation has ${boxes_ancestor_fan} boxes, four generations ${boxes_ancestors}")
endif()

# The poster of the same tree needs more sheets than the tree cut into sheets, as each
# of its sheets keeps margins free for the page labels; and A3 and Letter are what they say.
if(NOT pages_poster GREATER 1)
  fail("the poster has ${pages_poster} pages")
endif()
if(NOT info_poster MATCHES "Page size: +84[12][.0-9]* x 119[01][.0-9]* pts")
  fail("the poster is not on A3: ${info_poster}")
endif()
if(NOT info_ancestors MATCHES "Page size: +612 x 792")
  fail("the ancestors are not on Letter: ${info_ancestors}")
endif()

# Refusals: exit code 2 for wrong arguments, 1 for a database or root that cannot serve;
# none of them writes a file.
file(WRITE "${WORK}/notadatabase.ge6" "this is no database")
foreach(case
    "2;${DEMO};8;1"
    "2;${DEMO};0;1"
    "2;${DEMO};x;1"
    "2;${DEMO};2;1;--mode;15"
    "2;${DEMO};2;1;--mode;30"
    "2;${DEMO};6;59;--mode;20"
    "2;${DEMO};5;1;--mode;40"
    "2;${DEMO};2;1;--paper;B5"
    "2;${DEMO};2;1;--generations;0"
    "2;${DEMO};2;abc"
    "1;${DEMO};2;9999"
    "1;${WORK}/missing.ge6;2;1"
    "1;${WORK}/notadatabase.ge6;2;1")
  list(GET case 0 expected)
  items_from("${case}" 1 arguments)
  list(GET arguments 0 db)
  items_from("${arguments}" 1 rest)
  list(GET rest 0 kind)
  list(GET rest 1 root)
  items_from("${rest}" 2 options)
  run_cli(bad tree "${db}" ${kind} ${root} "${WORK}/bad.pdf" ${options})
  if(NOT bad_RC EQUAL expected)
    fail("tree ${case}: exit code ${bad_RC}, expected ${expected}; ${bad_ERR}")
  endif()
  if(NOT bad_ERR MATCHES "kinreed-cli")
    fail("tree ${case} says nothing on the error stream")
  endif()
  if(EXISTS "${WORK}/bad.pdf")
    fail("tree ${case} wrote a file")
  endif()
endforeach()
run_cli(txt tree "${DEMO}" 2 1 "${WORK}/tree.txt")
expect_equal("${txt_RC}" "2" "exit code of an output that is no PDF")

# A tree beyond the limits ends with the program's message and no file: the all-relatives
# forest of a founder of a large generated database needs more roots than a tree may have.
if(DEFINED LIMIT_PERSONS)
  set(big "${WORK}/Generated.ge6")
  run_cli(gen generate ${LIMIT_PERSONS} "${big}")
  if(NOT gen_RC EQUAL 0)
    fail("generate: ${gen_ERR}")
  endif()
  run_cli(limit tree "${big}" 4 1 "${WORK}/limit.pdf")
  expect_equal("${limit_RC}" "1" "exit code of a tree over the roots limit")
  if(NOT limit_ERR MATCHES "kinreed-cli: a tree cannot have more than 9000 roots")
    fail("the roots limit is not told: ${limit_ERR}")
  endif()
  if(EXISTS "${WORK}/limit.pdf" OR EXISTS "${WORK}/limit.pdf.tmp")
    fail("a tree over the limit left a file")
  endif()
endif()
