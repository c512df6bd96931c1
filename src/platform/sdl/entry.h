// The program's entry. SDL owns the real entry point (on Android and iOS SDL_main.h turns
// main() into SDL_main, which SDL calls once the system has started the app), and hands over
// to the composition root's app_main().
#pragma once

namespace lagu {

/// The app's own main, defined by the composition root (src/app/main.cpp).
int app_main(int argc, char** argv);

}  // namespace lagu
