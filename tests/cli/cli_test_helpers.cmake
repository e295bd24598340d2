# What the kinreed-cli test scripts share: failing with a message, comparing, and running the tool.

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

function(expect_equal actual expected what)
  if(NOT "${actual}" STREQUAL "${expected}")
    fail("${what}: expected \"${expected}\", got \"${actual}\"")
  endif()
endfunction()

# Runs the tool; sets <prefix>_OUT, <prefix>_ERR and <prefix>_RC in the caller.
function(run_cli prefix)
  execute_process(COMMAND "${CLI}" ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${prefix}_OUT "${out}" PARENT_SCOPE)
  set(${prefix}_ERR "${err}" PARENT_SCOPE)
  set(${prefix}_RC "${rc}" PARENT_SCOPE)
endfunction()
