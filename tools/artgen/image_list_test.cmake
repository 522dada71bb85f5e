# images.txt must name exactly the pictures artgen draws, with their sizes: the soak and the
# layout tests read the library from it.
#   cmake -DARTGEN=... -DLIST=.../images.txt -P image_list_test.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARTGEN} --list
  OUTPUT_VARIABLE drawn RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "artgen --list failed (${result})")
endif()
file(READ ${LIST} listed)
if(NOT drawn STREQUAL listed)
  string(REPLACE "\n" ";" drawn_lines "${drawn}")
  string(REPLACE "\n" ";" listed_lines "${listed}")
  set(missing ${drawn_lines})
  list(REMOVE_ITEM missing ${listed_lines})
  set(extra ${listed_lines})
  list(REMOVE_ITEM extra ${drawn_lines})
  message(FATAL_ERROR "images.txt does not match what artgen draws\n"
    "  drawn but not listed: ${missing}\n  listed but not drawn: ${extra}\n"
    "(regenerate it with: artgen --list > tools/artgen/images.txt)")
endif()
