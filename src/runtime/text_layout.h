// Text layout shared by every backend: where lines break and how tall a text is, so that
// measuring and drawing follow one rule.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace lagu {

/// One laid-out line: a slice of the source text and its top in pixels from the text's top.
struct TextLine {
    std::string_view text;
    int top = 0;
};

/// Width in pixels of a run of UTF-8 text on one line.
using MeasureFn = std::function<int(std::string_view)>;

/// Lays out `text` in lines no wider than `width`.
/// - CR LF, a lone LF or CR, and '#' each end a line.
/// - Lines wrap at spaces; the space at a wrap is dropped, leading spaces (indents) are kept.
/// - A word wider than `width` is broken between characters (never inside a UTF-8 sequence).
/// - The empty line after the final line break is not counted, so "a#" is one line and
///   "a\r\n#" is two.
std::vector<TextLine> layout_text(std::string_view text, int width, const MeasureFn& measure,
                                  int line_height);

/// Height of `text` laid out by layout_text(): number of lines times `line_height`.
int text_height(std::string_view text, int width, const MeasureFn& measure, int line_height);

}  // namespace lagu
