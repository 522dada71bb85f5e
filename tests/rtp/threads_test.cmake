# The same seeds give the same report on one thread and on two: the machines share nothing.
foreach(jobs 1 2)
  execute_process(COMMAND ${RTP} --strategy holder,random --plays 1200 --seeds 4 --jobs ${jobs}
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lodestone-rtp --jobs ${jobs} failed (${rc}):\n${out}")
  endif()
  # Speed differs from run to run; everything else must not.
  string(REGEX REPLACE "  Speed: [^\n]*\n" "" out_${jobs} "${out}")
endforeach()
if(NOT out_1 STREQUAL out_2)
  message(FATAL_ERROR "one thread and two gave different figures:\n${out_1}\n---\n${out_2}")
endif()
