# Runs the game with no screen and no sound until it has saved its pictures, then checks
# them. Variables: GAME, CHECK, STATE_DIR, and one of SCREENSHOT (the main board alone),
# FOLDER (the window tour: a picture of every window) or TOUR (the game tour: every feature
# game played through); SCALE=2 runs the game as on a high-density screen, where the main
# board must come out at twice the pixels and sharp.
file(REMOVE_RECURSE ${STATE_DIR})
file(MAKE_DIRECTORY ${STATE_DIR})
set(time_limit 90)
if(DEFINED TOUR)
  file(REMOVE_RECURSE ${TOUR})
  set(hook --game-tour ${TOUR})
  set(time_limit 1500)
elseif(DEFINED FOLDER)
  file(REMOVE_RECURSE ${FOLDER})
  set(hook --window-tour ${FOLDER})
else()
  file(REMOVE ${SCREENSHOT})
  set(hook --screenshot ${SCREENSHOT})
endif()

if(NOT DEFINED SCALE)
  set(SCALE 1)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          QT_SCALE_FACTOR=${SCALE}
          SDL_AUDIODRIVER=dummy
          LODESTONE_DATA_DIR=${STATE_DIR}
          ${GAME} ${hook}
  RESULT_VARIABLE game_result
  TIMEOUT ${time_limit})
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "the game ended with ${game_result}")
endif()

function(check)
  execute_process(COMMAND ${CHECK} ${ARGN} RESULT_VARIABLE check_result)
  if(NOT check_result EQUAL 0)
    message(FATAL_ERROR "the picture ${ARGN} is wrong")
  endif()
endfunction()

if(DEFINED TOUR)
  # Each game's last picture: its prize on the main board, not a blank frame.
  foreach(game lucky-sevens money-belt fast-cash reel-skill pick-a-win scary-spins
               super-money-belt win-streak lets-spin shots skill-stop random-stop
               mystery-game-over mystery-lose mystery-continue mystery-skill-decide
               mystery-bankrupt mystery-extra-life mystery-take-prize mystery-boost
               bonus-trail-skill bonus-selector bonus-trail-climber bonus-spin-a-win
               bonus-stopper bonus-number-runner)
    file(GLOB frames ${TOUR}/${game}-*.png)
    if(NOT frames)
      message(FATAL_ERROR "the game tour saved no picture of ${game}")
    endif()
    list(SORT frames)
    list(GET frames -1 last)
    check(${last} 0 0 64)
  endforeach()
  return()
endif()
if(NOT DEFINED FOLDER)
  # The main board's client area is 800 x 546; its LED line stands at 147, 82 (442 x 27).
  if(SCALE EQUAL 2)
    check(--sharp ${SCREENSHOT} 1600 1092 64 294 164 884 54)
  else()
    check(${SCREENSHOT} 800 546 64 147 82 442 27)
  endif()
  return()
endif()
# Every window with its least number of colours: pictures and text, not a blank frame.
foreach(window main:64 statistics:16 Highscore:16 keyboard:4 reelguide:16 wintable:16
               About:8 Entername:16)
  string(REPLACE ":" ";" parts ${window})
  list(GET parts 0 name)
  list(GET parts 1 colours)
  check(${FOLDER}/${name}.png 0 0 ${colours})
endforeach()
