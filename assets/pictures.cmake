# lagu_build_pictures(OUT_DIR): every assets/pictures/*.svg, with its lettering set as glyph
# outlines by svg_text_to_path, becomes OUT_DIR/<same name>.svg. Target lagu_pictures builds
# them all. Needs the svg_text_to_path target (tools/CMakeLists.txt).

set(LAGU_PICTURES_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/pictures")

function(lagu_build_pictures OUT_DIR)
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
