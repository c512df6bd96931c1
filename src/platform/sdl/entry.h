// The program's entry. SDL owns the real entry point (on Android and iOS SDL_main.h turns
// main() into SDL_main, which SDL calls once the system has started the app), and hands over
// to the composition root's app_main(). Both functions here are defined there
// (src/app/main.cpp); the benchmarks use the second one as the app does.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace lagu {

/// The app's own main.
int app_main(int argc, char** argv);

/// Pictures drawn into canvases that `screen`, and the screens it leads to, will draw: the
/// desktop loads them ahead when the screen is entered (Desktop::load_ahead).
std::vector<std::string_view> pictures_ahead(const Stage& stage, const Screen& screen);

}  // namespace lagu
