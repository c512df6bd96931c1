// Small helpers shared by the behaviour tests.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim_app.h"

namespace lagu::test {

/// The trace lines without their frame numbers, from line `from` on.
inline std::vector<std::string> words(const SimApp& app, std::size_t from = 0) {
    std::vector<std::string> out;
    const auto& t = app.trace();
    for (std::size_t i = from; i < t.size(); ++i) out.push_back(t[i].substr(t[i].find(' ') + 1));
    return out;
}

/// How many trace lines (without frame numbers) equal `line`.
inline long count(const SimApp& app, std::string_view line, std::size_t from = 0) {
    auto w = words(app, from);
    return std::count(w.begin(), w.end(), line);
}

/// True when `line` is in the trace after line `from`.
inline bool has(const SimApp& app, std::string_view line, std::size_t from = 0) {
    return count(app, line, from) > 0;
}

/// Starts the app (frame 1) and moves to `screen`, running its first frame.
inline void open(SimApp& app, std::string_view screen) {
    if (app.stage().frame() == 0) app.run_frames(1);
    app.go(screen);
    app.run_frames(1);
}

}  // namespace lagu::test
