// The header comments of an ABC score that the credits page and the asset checks read:
//   % title: <the song's title>
//   % source: traditional | original
//   % verses: <stanzas of the lyrics, the tune played once for each; 0 for a sound without words>
// each exactly once, on a line of its own.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lagu::assets {

/// The header comments of one score and what is wrong with them.
struct ScoreHeader {
    std::string title;                ///< empty when missing
    std::string source;               ///< "traditional" or "original"; empty when missing
    std::optional<int> verses;        ///< the stanza count, 0 for a sound without words;
                                      ///< unset when missing or malformed
    std::vector<std::string> faults;  ///< one sentence per fault, naming the line
};

inline constexpr int kMaxVerses = 20;  ///< more would not fit a 3-minute track

/// Reads the header comments of the score whose text is `score`.
inline ScoreHeader read_score_header(std::string_view score) {
    ScoreHeader h;
    struct Field {
        std::string_view name;
        int line = 0;  // where it was first seen
    };
    Field fields[] = {{"title"}, {"source"}, {"verses"}};
    int number = 0;
    for (std::size_t from = 0; from < score.size();) {
        std::size_t end = score.find('\n', from);
        if (end == std::string_view::npos) end = score.size();
        std::string_view line = score.substr(from, end - from);
        from = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] != '%' || (line.size() > 1 && line[1] == '%')) continue;

        // A comment that names one of the fields, however spelled.
        std::string lower;
        for (char c : line.substr(1))
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t word = lower.find_first_not_of(' ');
        if (word == std::string::npos) continue;
        for (Field& f : fields) {
            if (lower.compare(word, f.name.size(), f.name) != 0) continue;
            const std::size_t colon = lower.find_first_not_of(' ', word + f.name.size());
            if (colon == std::string::npos || lower[colon] != ':') continue;
            const std::string at = "line " + std::to_string(number);
            const std::string form = "% " + std::string(f.name) + ": ";
            if (f.line != 0) {
                h.faults.push_back(at + ": a second \"" + form + "\" line (the first is line " +
                                   std::to_string(f.line) + ")");
                break;
            }
            f.line = number;
            if (line.substr(0, form.size()) != form) {
                h.faults.push_back(at + ": write it as \"" + form + "...\"");
                break;
            }
            const std::string value(line.substr(form.size()));
            if (value.empty() || value.front() == ' ' || value.back() == ' ') {
                h.faults.push_back(at + ": the " + std::string(f.name) +
                                   " is empty or has spaces around it");
            } else if (f.name == "title") {
                h.title = value;
            } else if (f.name == "source") {
                if (value == "traditional" || value == "original")
                    h.source = value;
                else
                    h.faults.push_back(at + ": source \"" + value +
                                       "\" (it is \"traditional\" or \"original\")");
            } else {
                const bool digits = value.size() <= 2 && (value[0] != '0' || value.size() == 1) &&
                                    value.find_first_not_of("0123456789") == std::string::npos;
                if (digits && std::stoi(value) <= kMaxVerses)
                    h.verses = std::stoi(value);
                else
                    h.faults.push_back(at + ": verses \"" + value + "\" (a whole number, 0 to " +
                                       std::to_string(kMaxVerses) + ")");
            }
            break;
        }
    }
    for (const Field& f : fields)
        if (f.line == 0) h.faults.push_back("no \"% " + std::string(f.name) + ": ...\" line");
    return h;
}

}  // namespace lagu::assets
