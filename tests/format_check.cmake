# Every C++ source of the project is in the shape .clang-format gives it.
#   cmake -DCLANG_FORMAT=... -DTOP=<source folder> -P format_check.cmake
file(GLOB_RECURSE sources RELATIVE ${TOP}
  ${TOP}/src/*.cpp ${TOP}/src/*.hpp ${TOP}/src/*.h
  ${TOP}/tools/*.cpp ${TOP}/tools/*.hpp ${TOP}/tools/*.h
  ${TOP}/tests/*.cpp ${TOP}/tests/*.hpp ${TOP}/tests/*.h
  ${TOP}/bench/*.cpp ${TOP}/bench/*.hpp ${TOP}/bench/*.h)
set(unformatted "")
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${source}
    WORKING_DIRECTORY ${TOP} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    list(APPEND unformatted ${source})
  endif()
endforeach()
list(LENGTH sources checked)
if(unformatted)
  list(LENGTH unformatted count)
  list(JOIN unformatted "\n  " shown)
  message(FATAL_ERROR "${count} of ${checked} files need clang-format -i:\n  ${shown}")
endif()
message(STATUS "${checked} files in shape")
