/*
 * Finds a panel's row by exact name in the constant tables; without a match, start values fall
 * back to defaults.
 */
#include "lyrics/panel_style.h"

namespace lagu {

const PanelStyle* panel_style(std::string_view panel) {
    for (const PanelStyle& s : panel_styles)
        if (s.panel == panel) return &s;
    return nullptr;
}

PanelStart panel_start(std::string_view panel) {
    for (const PanelStart& s : panel_start_overrides)
        if (s.panel == panel) return s;
    return PanelStart{panel};
}

}  // namespace lagu
