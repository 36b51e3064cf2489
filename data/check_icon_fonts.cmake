# Draws each icon source twice, with the machine's fonts and with none (fontconfig given an empty
# configuration), and fails where the two pictures differ: a text element in a source would be
# drawn in whatever font a desktop happens to have, or not at all.
# Run with -DRENDER_ICON=... -DSOURCES=a.svg;b.svg -DSCRATCH=folder.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(no_fonts "${SCRATCH}/no-fonts.conf")
file(WRITE "${no_fonts}" "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n")

foreach(source IN LISTS SOURCES)
  get_filename_component(name "${source}" NAME_WE)
  set(with_fonts "${SCRATCH}/${name}-fonts.png")
  set(without_fonts "${SCRATCH}/${name}-no-fonts.png")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          "${RENDER_ICON}" "${source}" 64 "${with_fonts}"
                  RESULT_VARIABLE drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=${no_fonts}
                          "${RENDER_ICON}" "${source}" 64 "${without_fonts}"
                  RESULT_VARIABLE drawn_without_fonts ERROR_QUIET)
  if(NOT drawn EQUAL 0 OR NOT drawn_without_fonts EQUAL 0)
    message(FATAL_ERROR "${source}: render_icon failed (${drawn}, ${drawn_without_fonts})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${with_fonts}" "${without_fonts}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${source} looks different without fonts: compare ${with_fonts} and ${without_fonts}")
  endif()
endforeach()
