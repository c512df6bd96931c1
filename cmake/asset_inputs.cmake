# Files from Debian packages that the asset build reads, found once for every user:
# the Andika faces (lyrics font and picture lettering) and the soundfont the tracks use.
find_file(LAGU_ANDIKA_REGULAR Andika-Regular.ttf
          PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/andika
          DOC "Andika regular face: the lyrics font and the picture lettering")
find_file(LAGU_ANDIKA_BOLD Andika-Bold.ttf
          PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/andika
          DOC "Andika bold face for picture lettering")
if(NOT LAGU_ANDIKA_REGULAR OR NOT LAGU_ANDIKA_BOLD)
  message(FATAL_ERROR "The Andika font was not found: install the package fonts-sil-andika "
                      "or set LAGU_ANDIKA_REGULAR and LAGU_ANDIKA_BOLD to its .ttf files.")
endif()
find_file(LAGU_SOUNDFONT MuseScore_General_Lite.sf3
          PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/sounds/sf3
          DOC "General MIDI soundfont the tracks are rendered with")
