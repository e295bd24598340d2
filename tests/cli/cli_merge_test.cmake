# kinreed-cli merge and duplicates on a generated database: a database merged with itself
# holds everything twice and every person has its copy among the duplicates.
# Called with -DCLI=<kinreed-cli> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/cli_test_helpers.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(db "${WORK}/Generated.ge6")
run_cli(gen generate 300 "${db}")
expect_equal("${gen_RC}" 0 "generate exit code (${gen_ERR})")
run_cli(info info "${db}")
string(JSON families GET "${info_OUT}" families)

# Merged with itself: the counts added, and the written file holds everything twice.
run_cli(merge merge "${db}" "${db}" "${WORK}/Twice.ge6")
expect_equal("${merge_RC}" 0 "merge exit code (${merge_ERR})")
expect_equal("${merge_OUT}" "{\"persons\":300,\"families\":${families},\"shared\":0}\n" "merge output")
run_cli(twice info "${WORK}/Twice.ge6")
string(JSON twice_persons GET "${twice_OUT}" persons)
expect_equal("${twice_persons}" 600 "persons after the merge")

# Every person and its copy share a full name, so there are at least 300 pairs.
run_cli(dup duplicates "${WORK}/Twice.ge6")
expect_equal("${dup_RC}" 0 "duplicates exit code (${dup_ERR})")
string(JSON criterion GET "${dup_OUT}" criterion)
expect_equal("${criterion}" 4 "default criterion")
string(JSON pairs LENGTH "${dup_OUT}" pairs)
if(pairs LESS 300)
  fail("duplicates found ${pairs} pairs in a database holding every person twice")
endif()
string(JSON first_pair GET "${dup_OUT}" pairs 0)
string(JSON first_group_persons LENGTH "${dup_OUT}" groups 0 persons)
if(first_group_persons LESS 2)
  fail("a group of one person: ${first_pair}")
endif()
run_cli(dup3 duplicates "${WORK}/Twice.ge6" --criterion 3)
string(JSON criterion3 GET "${dup3_OUT}" criterion)
expect_equal("${criterion3}" 3 "criterion 3")

# A damaged second database: exit code 1 and no file written.
execute_process(COMMAND head -c 5000 "${db}" OUTPUT_FILE "${WORK}/Truncated.ge6")
run_cli(bad merge "${db}" "${WORK}/Truncated.ge6" "${WORK}/Bad.ge6")
expect_equal("${bad_RC}" 1 "merge with a damaged file")
expect_equal("${bad_OUT}" "" "standard output of a refused merge")
if(EXISTS "${WORK}/Bad.ge6")
  fail("a refused merge wrote its output")
endif()
run_cli(usage merge "${db}" "${WORK}/Bad.ge6")
expect_equal("${usage_RC}" 2 "merge with two arguments")
run_cli(usage2 duplicates "${db}" --criterion 5)
expect_equal("${usage2_RC}" 2 "duplicates with criterion 5")
