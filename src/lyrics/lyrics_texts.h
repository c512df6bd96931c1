// The lyrics texts, built into the app.
#pragma once

#include <string_view>

namespace lagu {

/// The lyrics of a panel; empty for an unknown panel.
std::string_view lyrics_text(std::string_view panel);

}  // namespace lagu
