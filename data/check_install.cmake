# Installs the build into a DESTDIR under a packager's prefix and checks the installed tree:
# every file the desktop needs, where it looks for it, naming each other by the application id.
# cmake -DBUILD_DIR=... -DAPP_ID=... -DVERSION=... -DSCRATCH=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(prefix /usr)
set(root ${SCRATCH}${prefix})
file(REMOVE_RECURSE ${SCRATCH})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  OUTPUT_VARIABLE install_output ERROR_VARIABLE install_output RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${install_output}")
endif()

set(failures)
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

set(expected
  bin/sightwords
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    fail("missing: ${prefix}/${file}")
  elseif(IS_DIRECTORY ${root}/${file})
    fail("a folder, not a file: ${prefix}/${file}")
  else()
    file(SIZE ${root}/${file} size)
    if(size EQUAL 0)
      fail("empty: ${prefix}/${file}")
    endif()
  endif()
endforeach()

if(EXISTS ${root}/bin/sightwords)
  execute_process(COMMAND test -x ${root}/bin/sightwords RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("not executable: ${prefix}/bin/sightwords")
  endif()
endif()

# The launcher starts the program by its name and shows the installed icon; the metainfo
# launches that launcher, says which program it provides, and lists the program's version among
# its releases.
set(launcher ${root}/share/applications/${APP_ID}.desktop)
if(EXISTS ${launcher})
  file(STRINGS ${launcher} lines)
  foreach(line "Exec=sightwords" "Icon=${APP_ID}" "StartupWMClass=${APP_ID}")
    if(NOT line IN_LIST lines)
      fail("the launcher lacks the line ${line}")
    endif()
  endforeach()
endif()
set(metainfo ${root}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} text)
  foreach(element "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                  "<binary>sightwords</binary>" "<release version=\"${VERSION}\"")
    string(FIND "${text}" "${element}" at)
    if(at EQUAL -1)
      fail("the metainfo lacks ${element}")
    endif()
  endforeach()
  if(text MATCHES "@[A-Z_]+@")
    fail("the metainfo has an unreplaced setting: ${CMAKE_MATCH_0}")
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "the installed tree under ${SCRATCH} is not complete:\n  ${report}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "installed under ${prefix} into a DESTDIR: ${expected}")
