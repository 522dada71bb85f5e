# cmake --install into PREFIX, then: every file where a desktop looks for it, the launcher
# entry and the metadata valid where the validators are installed, and the installed game
# (under Xvfb where there is one) showing its main board from its installed data.
# Variables: BUILD, PREFIX, CHECK, APP_ID, SMOKE.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

foreach(file
    bin/lodestone
    share/lodestone/images/back.png
    share/lodestone/images/back@2x.png
    share/lodestone/sounds/music.mid
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/16x16/apps/lodestone.png
    share/icons/hicolor/48x48/apps/lodestone.png
    share/icons/hicolor/256x256/apps/lodestone.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Only the game goes to bin/: no tools, no tests.
file(GLOB programs ${PREFIX}/bin/*)
list(LENGTH programs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "bin/ holds more than the game: ${programs}")
endif()
# Nothing of the build tree beside the installed program: the game must find its data in
# share/lodestone.
if(EXISTS ${PREFIX}/bin/images OR EXISTS ${PREFIX}/bin/sounds)
  message(FATAL_ERROR "pictures or sounds were installed beside the program")
endif()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the launcher entry is not valid")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the AppStream metadata is not valid")
  endif()
endif()

# The installed game: a screenshot of its main board once shown, then it quits. The game
# itself takes no pictures; its smoke-test twin, the same game with picture-taking, is put
# beside it for the run and finds its data the same way. Under Xvfb where the machine has
# it, else on Qt's offscreen platform.
file(COPY ${SMOKE} DESTINATION ${PREFIX}/bin)
get_filename_component(smoke_name ${SMOKE} NAME)
set(state ${PREFIX}/state)
file(MAKE_DIRECTORY ${state})
set(shot ${PREFIX}/main.png)
find_program(XVFB_RUN xvfb-run)
set(launch)
set(platform QT_QPA_PLATFORM=offscreen)
if(XVFB_RUN)
  set(launch ${XVFB_RUN} -a -s "-screen 0 1024x768x24")
  set(platform QT_QPA_PLATFORM=xcb)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${platform} SDL_AUDIODRIVER=dummy
          LODESTONE_DATA_DIR=${state}
          ${launch} ${PREFIX}/bin/${smoke_name} --screenshot ${shot}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
  TIMEOUT 90)
file(REMOVE ${PREFIX}/bin/${smoke_name})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${result}: ${errors}")
endif()
# A missing picture is reported on stderr; the installed game must have found them all.
if(errors MATCHES "picture|no pictures|sounds")
  message(FATAL_ERROR "the installed game did not find its data: ${errors}")
endif()
execute_process(COMMAND ${CHECK} ${shot} 800 546 64 147 82 442 27 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game's main board is wrong")
endif()
