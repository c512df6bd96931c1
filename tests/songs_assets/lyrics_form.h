// The form of a lyrics text, checked byte by byte: CR LF line ends only, a single closing
// '#' as the last byte, 4 to 55 lines of at most 30 characters, strict UTF-8 of printable
// ASCII plus five typographic characters, a title line and an empty line, then stanzas
// separated by one empty line each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lagu::assets {

/// The characters a text may hold beyond printable ASCII: ’ “ ” … ※
inline constexpr std::array<char32_t, 5> kExtraCharacters{U'\u2019', U'\u201C', U'\u201D',
                                                          U'\u2026', U'\u203B'};
inline constexpr int kMinLines = 4;       ///< fewest lines of a text, the '#' line included
inline constexpr int kMaxLines = 55;      ///< most lines of a text
inline constexpr int kMaxLineWidth = 30;  ///< most characters on a line, the '#' not counted

namespace detail {

/// Decodes one strict UTF-8 sequence at `at` (no overlong forms, no surrogates, at most
/// U+10FFFF). Returns the sequence's length in bytes, or 0 when it is not valid UTF-8.
inline std::size_t decode_utf8(std::string_view s, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(at);
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, out = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, out = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, out = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (at + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = byte(at + i);
        if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
        out = (out << 6) | (b & 0x3F);
    }
    return len;
}

/// Faults of one kind collapse to their first place and a count, so a text with a lone LF on
/// every line says so once.
class FaultList {
public:
    void add(const std::string& kind, const std::string& where) {
        auto [it, fresh] = first_.try_emplace(kind, where);
        if (fresh) order_.push_back(kind);
        ++count_[kind];
    }
    std::vector<std::string> sentences() const {
        std::vector<std::string> out;
        for (const std::string& kind : order_) {
            std::string s = kind + " at " + first_.at(kind);
            if (const int more = count_.at(kind) - 1; more > 0)
                s += " (and " + std::to_string(more) + " more)";
            out.push_back(s);
        }
        return out;
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::string> first_;
    std::map<std::string, int> count_;
};

inline std::string hex_code_point(char32_t c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string h;
    for (int shift = 20; shift >= 0; shift -= 4) h += digits[(c >> shift) & 0xF];
    h.erase(0, std::min(h.find_first_not_of('0'), h.size() - 4));
    return "U+" + h;
}

/// The lines of a text split at CR LF, with the closing '#' taken off the last one.
inline std::vector<std::string_view> split_lines(std::string_view text) {
    if (!text.empty() && text.back() == '#') text.remove_suffix(1);
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
}

/// Characters (code points) on a line; bytes that are not valid UTF-8 count one each.
inline int width_of(std::string_view line) {
    int n = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace detail

/// What is wrong with the form of a lyrics text, one sentence per fault naming where it is;
/// empty when the text is well formed.
inline std::vector<std::string> lyrics_form_faults(std::string_view text) {
    using detail::FaultList;
    FaultList faults;
    const auto at_line = [](int line, std::size_t byte) {
        return "line " + std::to_string(line) + " (byte " + std::to_string(byte) + ")";
    };

    // Bytes: line ends, characters, encoding, the '#'.
    int line = 1;
    int hashes = 0;
    std::size_t first_hash = 0;
    int first_hash_line = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++line;
                i += 2;
                continue;
            }
            faults.add("a lone CR", at_line(line, i));
        } else if (c == '\n') {
            faults.add("a lone LF", at_line(line, i));
            ++line;  // an editor shows a new line here, so later places read as it does
        } else if (c == '\t') {
            faults.add("a tab", at_line(line, i));
        } else if (c == '#') {
            if (hashes++ == 0) first_hash = i, first_hash_line = line;
        } else if (c < 0x20 || c == 0x7F) {
            faults.add("control byte " + std::to_string(c), at_line(line, i));
        } else if (c >= 0x80) {
            char32_t cp = 0;
            const std::size_t len = detail::decode_utf8(text, i, cp);
            if (len == 0) {
                faults.add("invalid UTF-8", at_line(line, i));
            } else {
                if (std::find(kExtraCharacters.begin(), kExtraCharacters.end(), cp) ==
                    kExtraCharacters.end())
                    faults.add("the character " + detail::hex_code_point(cp) +
                                   " (only printable ASCII and ’ “ ” … ※ may stand in a text)",
                               at_line(line, i));
                i += len;
                continue;
            }
        }
        ++i;
    }
    std::vector<std::string> out = faults.sentences();
    if (text.empty()) {
        out.push_back("the text is empty");
        return out;
    }
    if (hashes == 0) {
        out.push_back("no closing '#' (the text must end with a single '#')");
    } else if (hashes > 1) {
        out.push_back(std::to_string(hashes) + " '#' characters, the first at " +
                      at_line(first_hash_line, first_hash) +
                      " (only one may stand in a text, as its last byte)");
    } else if (text.back() != '#') {
        out.push_back("bytes after the closing '#' at " + at_line(first_hash_line, first_hash) +
                      " (it must be the last byte)");
    }

    // Lines: count, width, the title, the empty lines between stanzas.
    const std::vector<std::string_view> lines = detail::split_lines(text);
    const int count = static_cast<int>(lines.size());
    if (count < kMinLines || count > kMaxLines)
        out.push_back(std::to_string(count) + (count == 1 ? " line" : " lines") + " (a text has " +
                      std::to_string(kMinLines) + " to " + std::to_string(kMaxLines) + ")");
    FaultList layout;
    const bool hash_on_own_line = text.size() >= 3 && text.substr(text.size() - 3) == "\r\n#";
    for (int n = 0; n < count; ++n) {
        const std::string_view l = lines[n];
        const std::string where = "line " + std::to_string(n + 1);
        if (const int w = detail::width_of(l); w > kMaxLineWidth)
            layout.add(std::to_string(w) + " characters on a line (at most " +
                           std::to_string(kMaxLineWidth) + " fit the panel)",
                       where);
        if (!l.empty() && l.find_first_not_of(' ') == std::string_view::npos)
            layout.add("a line of only spaces", where);
        const bool last = n == count - 1;
        if (last && hash_on_own_line) continue;  // the '#' line is no empty line
        if (l.empty() && n > 1 && lines[n - 1].empty())
            layout.add("two empty lines in a row", where);
        if (l.empty() && n > 1 && n + 2 == count && hash_on_own_line)
            layout.add("an empty line before the closing '#'", where);
    }
    for (std::string& s : layout.sentences()) out.push_back(std::move(s));
    if (count >= 3) {
        if (lines[0].empty()) out.push_back("line 1 is empty (it holds the title)");
        if (!lines[1].empty())
            out.push_back("line 2 is not empty (an empty line follows the title)");
        if (lines[2].empty() && !(count == 3 && hash_on_own_line))
            out.push_back("line 3 is empty (the first stanza starts there)");
    }
    return out;
}

/// Stanzas of a text: the groups of non-empty lines after the title line and its empty line.
inline int lyrics_stanza_count(std::string_view text) {
    const std::vector<std::string_view> lines = detail::split_lines(text);
    int stanzas = 0;
    bool in_stanza = false;
    for (std::size_t n = 2; n < lines.size(); ++n) {
        const bool filled = !lines[n].empty();
        if (filled && !in_stanza) ++stanzas;
        in_stanza = filled;
    }
    return stanzas;
}

}  // namespace lagu::assets
