# Runs lagu-sim on SCENARIO and compares its trace with EXPECTED, line by line.
# With -DUPDATE=1 it writes the expected file instead.
execute_process(COMMAND ${SIM} ${SCENARIO} OUTPUT_VARIABLE _out ERROR_VARIABLE _err
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "lagu-sim exited ${_rc}: ${_err}")
endif()
if(UPDATE)
  file(WRITE ${EXPECTED} "${_out}")
  return()
endif()
file(READ ${EXPECTED} _want)
if(NOT _out STREQUAL _want)
  file(WRITE ${EXPECTED}.actual "${_out}")
  message(FATAL_ERROR "trace differs from ${EXPECTED}; the actual trace is in ${EXPECTED}.actual (diff them)")
endif()
