# Assets in the build tree: the tracks rendered from their scores, the font, the pictures.
#   ${LAGU_ASSET_OUT}/tracks/NAME.ogg, fonts/Andika-Regular.ttf, pictures/NAME.svg

if(NOT LAGU_SOUNDFONT)
  message(FATAL_ERROR "The soundfont was not found: install the package "
                      "musescore-general-soundfont-small or set LAGU_SOUNDFONT to the .sf3 file.")
endif()

# Tracks: one build step per score, so they render in parallel. A file in assets/tracks/ of
# the same name (a studio recording) wins over the rendered one.
file(GLOB _scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scores/*.abc)
set(_tracks)
foreach(_score ${_scores})
  get_filename_component(_name ${_score} NAME_WE)
  set(_out ${LAGU_ASSET_OUT}/tracks/${_name}.ogg)
  set(_studio ${CMAKE_SOURCE_DIR}/assets/tracks/${_name}.ogg)
  if(EXISTS ${_studio})
    add_custom_command(OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E copy ${_studio} ${_out}
      DEPENDS ${_studio} COMMENT "Track ${_name} (recording)")
  else()
    add_custom_command(OUTPUT ${_out}
      COMMAND ${CMAKE_SOURCE_DIR}/tools/render_track.sh ${_score} ${_out} ${LAGU_SOUNDFONT}
      DEPENDS ${_score} ${CMAKE_SOURCE_DIR}/tools/render_track.sh
      COMMENT "Rendering track ${_name}")
  endif()
  list(APPEND _tracks ${_out})
endforeach()
file(GLOB _studio_only CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/tracks/*.ogg)
foreach(_studio ${_studio_only})
  get_filename_component(_name ${_studio} NAME_WE)
  set(_out ${LAGU_ASSET_OUT}/tracks/${_name}.ogg)
  if(NOT _out IN_LIST _tracks)
    add_custom_command(OUTPUT ${_out} COMMAND ${CMAKE_COMMAND} -E copy ${_studio} ${_out}
      DEPENDS ${_studio} COMMENT "Track ${_name} (recording)")
    list(APPEND _tracks ${_out})
  endif()
endforeach()
add_custom_target(lagu_tracks ALL DEPENDS ${_tracks})

configure_file(${LAGU_ANDIKA_REGULAR} ${LAGU_ASSET_OUT}/fonts/Andika-Regular.ttf COPYONLY)

if(EXISTS ${CMAKE_SOURCE_DIR}/assets/pictures.cmake)
  include(${CMAKE_SOURCE_DIR}/assets/pictures.cmake)
  if(COMMAND lagu_build_pictures)
    lagu_build_pictures(${LAGU_ASSET_OUT}/pictures)
  endif()
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/standins.cmake)
  include(${CMAKE_SOURCE_DIR}/tools/standins.cmake)
endif()
