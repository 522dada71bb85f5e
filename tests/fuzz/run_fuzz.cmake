# Runs one fuzz target for a fixed number of inputs from a fresh work folder:
#   cmake -DFUZZER=path -DWORK=folder -DCORPORA="a;b" -DRUNS=n -P run_fuzz.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=4096 -timeout=10 -rss_limit_mb=2048
          -malloc_limit_mb=256 -print_final_stats=1 ${WORK} ${CORPORA}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input is saved beside it")
endif()
