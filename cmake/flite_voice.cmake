# Flite's "slt" voice, in-process. The program loads flite's libraries itself on the first
# word (src/platform/qt/speech/flite_library.cpp), so only the header is needed to build; Debian's
# flite1-dev ships it, and libflite1, which that package brings, the libraries to load.
find_path(FLITE_INCLUDE_DIR flite/flite.h)
if(NOT FLITE_INCLUDE_DIR)
  message(FATAL_ERROR "flite's header flite/flite.h is missing: install flite1-dev (scripts/install-deps)")
endif()

add_library(Flite::SltVoice INTERFACE IMPORTED)
target_include_directories(Flite::SltVoice INTERFACE ${FLITE_INCLUDE_DIR})
target_link_libraries(Flite::SltVoice INTERFACE ${CMAKE_DL_LIBS})
