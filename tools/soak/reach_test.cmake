# A short soak counts what its play reached: the same counts whether the seeds run in one
# process or in jobs that report over pipes, and the rows that every hour of play reaches
# above 0. cmake -DSOAK=path/to/lodestone-soak -P reach_test.cmake
set(args --seeds 8 --hours 1)
execute_process(COMMAND ${SOAK} ${args} OUTPUT_VARIABLE alone RESULT_VARIABLE alone_result)
execute_process(COMMAND ${SOAK} ${args} --jobs 2 OUTPUT_VARIABLE jobs RESULT_VARIABLE jobs_result)
if(NOT alone_result EQUAL 0 OR NOT jobs_result EQUAL 0)
  message(FATAL_ERROR "the soak failed:\n${alone}\n--- with two jobs ---\n${jobs}")
endif()
foreach(run alone jobs)
  string(REGEX MATCHALL "reach: [^\n]*\n" ${run}_lines "${${run}}")
  string(JOIN "" ${run}_reach ${${run}_lines})
endforeach()
if(NOT alone_reach STREQUAL jobs_reach)
  message(FATAL_ERROR "two jobs counted otherwise than one:\n${alone_reach}\n--- with two jobs "
                      "---\n${jobs_reach}")
endif()
# The summary closes with its totals, and the seeds' last line stays the last line.
if(NOT alone MATCHES "\nreach: [0-9]+ rows, [0-9]+ never reached, [0-9]+ reached only in the launch short cut's wake\n[0-9]+ passed, 0 failed\n$")
  message(FATAL_ERROR "the summary does not end the run as it should:\n${alone}")
endif()
# Rows that an hour of random play reaches many times over.
foreach(row
    "bonus: entered \\(B O N U S\\)"
    "nudges: end-of-play chance: a batch"
    "nudges: end-of-play chance: pseudo selector"
    "nudges: end-of-play chance: skill selector"
    "nudges: nudge steps taken"
    "feature board: fanfare \\(a line win or a full trail\\)"
    "feature board: opened for the board game"
    "feature board: throws"
    "ladder: cash ladder's value"
    "game: mystery panel")
  if(NOT alone_reach MATCHES "reach: ${row}: [1-9][0-9]*( \\([0-9]+\\))?\n")
    message(FATAL_ERROR "the row \"${row}\" stayed at 0 or is missing:\n${alone_reach}")
  endif()
endforeach()
# A row at 0 carries the mark.
if(alone_reach MATCHES "reach: [^\n]*: 0\n")
  message(FATAL_ERROR "a row at 0 is not marked:\n${alone_reach}")
endif()
message(STATUS "one job and two count the same, the common rows above 0")
