/*
 * Passes the program's arguments to app_main() and returns its exit code.
 */
#include <SDL.h>
#include <SDL_main.h>

#include "platform/sdl/entry.h"

int main(int argc, char* argv[]) { return lagu::app_main(argc, argv); }
