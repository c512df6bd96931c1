# lagu_build_pictures(OUT_DIR): every assets/pictures/*.svg, with its lettering set as glyph
# outlines by svg_text_to_path, becomes OUT_DIR/<same name>.svg. Target lagu_pictures builds
# them all. Needs the svg_text_to_path target (tools/CMakeLists.txt).

set(LAGU_PICTURES_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/pictures")

function(lagu_build_pictures OUT_DIR)
  find_file(LAGU_ANDIKA_REGULAR Andika-Regular.ttf
            PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/andika
            DOC "Andika regular face for picture lettering")
  find_file(LAGU_ANDIKA_BOLD Andika-Bold.ttf
            PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/andika
            DOC "Andika bold face for picture lettering")
  if(NOT LAGU_ANDIKA_REGULAR OR NOT LAGU_ANDIKA_BOLD)
    message(FATAL_ERROR "The Andika font was not found: install the package fonts-sil-andika "
                        "or set LAGU_ANDIKA_REGULAR and LAGU_ANDIKA_BOLD to its .ttf files.")
  endif()

  file(GLOB sources CONFIGURE_DEPENDS "${LAGU_PICTURES_SOURCE_DIR}/*.svg")
  file(MAKE_DIRECTORY "${OUT_DIR}")
  set(outputs "")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME)
    set(output "${OUT_DIR}/${name}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND svg_text_to_path "${LAGU_ANDIKA_REGULAR}" "${LAGU_ANDIKA_BOLD}" "${source}" "${output}"
      DEPENDS svg_text_to_path "${source}" "${LAGU_ANDIKA_REGULAR}" "${LAGU_ANDIKA_BOLD}"
      COMMENT "Setting the lettering of ${name}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_target(lagu_pictures ALL DEPENDS ${outputs})
endfunction()
