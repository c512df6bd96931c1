// Makes any control of the app by its name.
#pragma once

#include "runtime/stage.h"
#include "shell/app_state.h"

namespace lagu {

/// The factory the stage uses: every control kind's rows, looked up by name.
ControlFactory make_control_factory(AppState& app);

}  // namespace lagu
