/*
 * Cuts UTF-8 text into line slices and stacks them by line height. layout_text() splits at hard
 * breaks and passes each piece to wrap_line(), which fits it to the width by measuring growing
 * prefixes. text_height() runs the same layout and counts its lines. The slices point into the
 * caller's text, which must outlive them.
 */
#include "runtime/text_layout.h"

namespace lagu {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx, so only the top two bits are compared.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the UTF-8 sequence that starts at s[i].
std::size_t char_len(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && is_continuation(s[i + n])) ++n;
    return n;
}

// Splits one hard line (no breaks inside) into wrapped lines, appending to out.
void wrap_line(std::string_view line, int width, const MeasureFn& measure,
               std::vector<std::string_view>& out) {
    // An empty piece still yields a line, which keeps blank lines: "a##b" gives "a", "" and "b".
    if (line.empty() || measure(line) <= width) {
        out.push_back(line);
        return;
    }
    std::size_t start = 0;
    while (start < line.size()) {
        std::string_view rest = line.substr(start);
        if (measure(rest) <= width) {
            out.push_back(rest);
            return;
        }
        // Longest prefix ending before a space that fits.
        std::size_t best = std::string_view::npos;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            // Only the first space of a run is a candidate, and an indent at the start is none, so
            // no slice ends in spaces because of a wrap.
            if (rest[i] != ' ' || rest[i - 1] == ' ') continue;
            if (measure(rest.substr(0, i)) <= width) best = i;
            else break;
        }
        if (best != std::string_view::npos) {
            out.push_back(rest.substr(0, best));
            std::size_t next = best;
            while (next < rest.size() && rest[next] == ' ') ++next;
            // Skips the whole run of spaces. With room for 5 equal-width characters, "aa bb cc"
            // gives best 5 and next 6, so "cc" starts the next line.
            start += next;
            continue;
        }
        // No space to wrap at: break the word between characters, at least one per line.
        std::size_t cut = char_len(rest, 0);
        while (cut < rest.size()) {
            std::size_t more = cut + char_len(rest, cut);
            if (measure(rest.substr(0, more)) > width) break;
            cut = more;
        }
        out.push_back(rest.substr(0, cut));
        // The cut is at least one whole character, so the loop advances even when the width is
        // smaller than that character.
        start += cut;
    }
}

}  // namespace

std::vector<TextLine> layout_text(std::string_view text, int width, const MeasureFn& measure,
                                  int line_height) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    bool ended_on_break = false;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '#') {
            wrap_line(text.substr(start, i - start), width, measure, lines);
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
            ended_on_break = true;
        } else {
            ++i;
            ended_on_break = false;
        }
    }
    if (!ended_on_break && start < text.size())
        wrap_line(text.substr(start), width, measure, lines);

    std::vector<TextLine> out;
    out.reserve(lines.size());
    int top = 0;
    for (auto l : lines) {
        out.push_back({l, top});
        top += line_height;
    }
    return out;
}

int text_height(std::string_view text, int width, const MeasureFn& measure, int line_height) {
    return static_cast<int>(layout_text(text, width, measure, line_height).size()) * line_height;
}

}  // namespace lagu
