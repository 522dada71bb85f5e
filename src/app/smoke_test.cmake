# Runs the game with no screen and no sound until it has saved a picture of its main
# board, then checks the picture. Variables: GAME, CHECK, SCREENSHOT, STATE_DIR.
file(REMOVE ${SCREENSHOT})
file(REMOVE_RECURSE ${STATE_DIR})
file(MAKE_DIRECTORY ${STATE_DIR})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          SDL_AUDIODRIVER=dummy
          LODESTONE_DATA_DIR=${STATE_DIR}
          LODESTONE_SCREENSHOT=${SCREENSHOT}
          ${GAME}
  RESULT_VARIABLE game_result
  TIMEOUT 60)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "the game ended with ${game_result}")
endif()

# The main board's client area is 800 x 546; its LED line stands at 147, 82 (442 x 27).
execute_process(
  COMMAND ${CHECK} ${SCREENSHOT} 800 546 64 147 82 442 27
  RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot of the main board is wrong")
endif()
