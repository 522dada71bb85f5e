# Runs the game's window tour with no screen and no sound, then checks every picture.
# Variables: GAME, CHECK, FOLDER, STATE_DIR.
file(REMOVE_RECURSE ${FOLDER} ${STATE_DIR})
file(MAKE_DIRECTORY ${STATE_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          SDL_AUDIODRIVER=dummy
          LODESTONE_DATA_DIR=${STATE_DIR}
          LODESTONE_WINDOW_TOUR=${FOLDER}
          ${GAME}
  RESULT_VARIABLE game_result
  TIMEOUT 90)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "the game ended with ${game_result}")
endif()
# Every window with its least number of colours: pictures and text, not a blank frame.
foreach(window main:64 statistics:16 Highscore:16 keyboard:4 reelguide:16 wintable:16
               About:8 Entername:16)
  string(REPLACE ":" ";" parts ${window})
  list(GET parts 0 name)
  list(GET parts 1 colours)
  execute_process(COMMAND ${CHECK} ${FOLDER}/${name}.png 0 0 ${colours}
                  RESULT_VARIABLE check_result)
  if(NOT check_result EQUAL 0)
    message(FATAL_ERROR "the picture of ${name} is wrong")
  endif()
endforeach()
