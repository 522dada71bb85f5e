# Runs TOOL with ARGS (separated by |) and passes when it refuses them: a non-zero exit and
# a usage message on stderr, within a few seconds (a refused run starts nothing).
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${TOOL} ${args}: ended with '${result}', not a usage error\n${out}${err}")
endif()
if(NOT err MATCHES "usage: ")
  message(FATAL_ERROR "${TOOL} ${args}: no usage message on stderr\n${out}${err}")
endif()
message(STATUS "${err}")
