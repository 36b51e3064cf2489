# Flite's "slt" voice, linked in-process. Debian's flite1-dev ships no pkg-config file, so
# the header and each library the voice needs are looked up by name.
find_path(FLITE_INCLUDE_DIR flite/flite.h)
if(NOT FLITE_INCLUDE_DIR)
  message(FATAL_ERROR "flite's header flite/flite.h is missing: install flite1-dev (scripts/install-deps)")
endif()
set(FLITE_LIBRARIES)
foreach(library flite_cmu_us_slt flite_usenglish flite_cmulex flite)
  find_library(FLITE_LIBRARY_${library} ${library})
  if(NOT FLITE_LIBRARY_${library})
    message(FATAL_ERROR "flite's library ${library} is missing: install flite1-dev (scripts/install-deps)")
  endif()
  list(APPEND FLITE_LIBRARIES ${FLITE_LIBRARY_${library}})
endforeach()

add_library(Flite::SltVoice INTERFACE IMPORTED)
target_include_directories(Flite::SltVoice INTERFACE ${FLITE_INCLUDE_DIR})
target_link_libraries(Flite::SltVoice INTERFACE ${FLITE_LIBRARIES} m)
