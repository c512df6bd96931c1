# Stand-ins for the pictures and tracks that are not made yet, so that every screen runs.
# Included by the top-level build: target lagu_standins runs make_standins (see its header)
# after the real pictures and tracks are built, then encodes the stand-in tones it wrote.
# Run as a script (cmake -P) it does the encoding: -DWAV_DIR, -DOUT_DIR, -DOGGENC.

if(CMAKE_SCRIPT_MODE_FILE)
  # Encode each listed tone whose OGG is missing or older than its WAV.
  file(STRINGS "${WAV_DIR}/standins.txt" _names)
  file(MAKE_DIRECTORY "${OUT_DIR}/tracks")
  foreach(_name IN LISTS _names)
    set(_wav "${WAV_DIR}/${_name}.wav")
    set(_ogg "${OUT_DIR}/tracks/${_name}.ogg")
    if(NOT EXISTS "${_ogg}" OR "${_wav}" IS_NEWER_THAN "${_ogg}")
      execute_process(COMMAND "${OGGENC}" -Q -q 3 -s 1 -o "${_ogg}" "${_wav}"
                      RESULT_VARIABLE _rc)
      if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "oggenc could not encode the stand-in ${_wav} (install vorbis-tools)")
      endif()
    endif()
  endforeach()
  return()
endif()

find_program(LAGU_OGGENC oggenc DOC "Ogg Vorbis encoder (package vorbis-tools)")
if(NOT LAGU_OGGENC)
  message(FATAL_ERROR "oggenc was not found: install the package vorbis-tools.")
endif()
set(_regular "${LAGU_ANDIKA_REGULAR}")
set(_bold "${LAGU_ANDIKA_BOLD}")

add_executable(make_standins ${CMAKE_CURRENT_LIST_DIR}/make_standins.cpp)
target_link_libraries(make_standins PRIVATE lagu_app svg_text_to_path_lib)

set(_wavs ${CMAKE_BINARY_DIR}/standins)
add_custom_target(lagu_standins ALL
  COMMAND make_standins ${CMAKE_SOURCE_DIR}/assets ${LAGU_ASSET_OUT} ${_wavs} ${_regular} ${_bold}
  COMMAND ${CMAKE_COMMAND} -DWAV_DIR=${_wavs} -DOUT_DIR=${LAGU_ASSET_OUT} -DOGGENC=${LAGU_OGGENC}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS make_standins
  COMMENT "Stand-ins for pictures and tracks not made yet"
  VERBATIM)
# Real files win: they are built first, and a name with a source gets no stand-in.
foreach(_real lagu_pictures lagu_tracks)
  if(TARGET ${_real})
    add_dependencies(lagu_standins ${_real})
  endif()
endforeach()
