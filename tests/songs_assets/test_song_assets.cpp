// Checks of the song assets, in the source tree and in the build tree.
//
// Sections:
//   1. Paths and file reading
//   2. Every sound: a score with its header comments, a built track of the right length
//   3. Every song: a lyrics text of the app's form, as many stanzas as its score's verses,
//      the catalogue's title in both
//   4. No score or text outside the catalogue
//   5. The checks themselves, on small fixtures: the lyrics form, score headers, Ogg length
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics_form.h"
#include "ogg_vorbis_length.h"
#include "score_header.h"
#include "songs/catalogue.h"

namespace lagu {
// Test names and failure output show a song by its key.
void PrintTo(const SongEntry& song, std::ostream* os) { *os << song.key; }
}  // namespace lagu

namespace {

namespace fs = std::filesystem;
using namespace lagu::assets;

// ---- 1. Paths and file reading -----------------------------------------------------------

const fs::path kSource{LAGU_SOURCE_DIR};
const fs::path kBuild{LAGU_BUILD_DIR};

// The result is relative to the source tree and uses forward slashes: callers join it to `kSource`
// to open the file and print it as it stands in failure messages.
std::string score_name(std::string_view track) {
    return "assets/scores/" + std::string(track) + ".abc";
}
std::string lyrics_name(std::string_view panel) {
    return "assets/lyrics/" + std::string(panel) + ".txt";
}
// The track's name is the file stem on both sides: a score `x.abc` in the source tree pairs with
// `x.ogg` under the build directory.
fs::path built_track(std::string_view track) {
    return kBuild / "assets" / "tracks" / (std::string(track) + ".ogg");
}

// Unset means that the file could not be opened, while an empty file gives an empty string, so
// "missing" and "empty" stay separate results. Binary mode keeps each CR LF as it is on disk; text
// mode on Windows would turn it into a lone LF, and the line-ending checks would then see
// different bytes.
std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every fault brings its own leading line break, so the list can follow a "name:" directly, and an
// empty list adds nothing to the message.
std::string listed(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += "\n  - " + f;
    return s;
}

// ---- 2. Every sound ----------------------------------------------------------------------

/// A sound built from a score, and the bounds of its playing time in seconds.
struct SoundCase {
    // A view, not a copy: the characters must outlive the parameterised tests, which holds for
    // string literals and for names kept in the catalogue itself.
    std::string_view track;
    double min_seconds;  ///< inclusive
    double max_seconds;  ///< inclusive, unless `below_max`
    // Makes the upper bound exclusive: with a maximum of 0.5, a sound of exactly 0.5 s fails.
    bool below_max = false;
};

// Each catalogue song gives one case of 40 to 180 s. The two sounds without a catalogue row are
// added by hand, and the same two names stand in the stray-file test below, so a new sound of this
// kind has to go into both places.
std::vector<SoundCase> sound_cases() {
    std::vector<SoundCase> cases;
    for (const lagu::SongEntry& song : lagu::song_catalogue) cases.push_back({song.track, 40, 180});
    cases.push_back({"bg_sound", 30, 60});
    cases.push_back({"snd_list_click", 0, 0.5, true});
    return cases;
}

// GoogleTest finds this overload through the namespace of `SoundCase`, so it has to stay beside
// the type; without it a failing parameter would be printed as raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.track; }

class SoundAssets : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundAssets, ScoreHasItsHeaderComments) {
    const std::string name = score_name(GetParam().track);
    const std::optional<std::string> score = read_file(kSource / name);
    // The assertion leaves the test when the file is missing, which is what makes the dereference
    // of `score` below valid.
    ASSERT_TRUE(score) << name << " is missing";
    const ScoreHeader header = read_score_header(*score);
    EXPECT_TRUE(header.faults.empty()) << name << ":" << listed(header.faults);
}

TEST_P(SoundAssets, BuiltTrackLastsWithinItsBounds) {
    const SoundCase& c = GetParam();
    const fs::path path = built_track(c.track);
    const std::optional<std::string> bytes = read_file(path);
    ASSERT_TRUE(bytes) << path.string() << " is missing: the build renders it from "
                       << score_name(c.track);
    const OggVorbisLength ogg = ogg_vorbis_length(*bytes);
    // This has to stop the test before the bounds are looked at. A file that can't be read reports
    // 0 seconds, and for the click, whose bounds are 0 to under 0.5, that length would count as a
    // pass.
    ASSERT_TRUE(ogg.error.empty()) << path.string() << ": " << ogg.error;
    // The lower bound is inclusive for each sound and the upper one depends on `below_max`: a song
    // of exactly 180 s is within its bounds, a click of exactly 0.5 s is not.
    const bool within = ogg.seconds >= c.min_seconds &&
                        (c.below_max ? ogg.seconds < c.max_seconds : ogg.seconds <= c.max_seconds);
    // The wording follows the same `below_max` choice as the comparison, so the message states the
    // bound that was really applied; the two have to change together.
    std::ostringstream bounds;
    if (c.below_max)
        bounds << "under " << c.max_seconds << " s";
    else
        bounds << c.min_seconds << " to " << c.max_seconds << " s";
    EXPECT_TRUE(within) << path.string() << " lasts " << ogg.seconds << " s (" << ogg.samples
                        << " samples at " << ogg.sample_rate << " Hz); " << c.track << " must last "
                        << bounds.str();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundAssets, testing::ValuesIn(sound_cases()),
                         [](const testing::TestParamInfo<SoundCase>& p) {
                             // The returned text becomes part of the test's name. GoogleTest
                             // accepts letters, digits and underscores there and wants each name
                             // once, so a track with a hyphen, or one shared by two songs, would
                             // stop the test program at registration.
                             return std::string(p.param.track);
                         });

// ---- 3. Every song -----------------------------------------------------------------------

class SongAssets : public testing::TestWithParam<lagu::SongEntry> {};

TEST_P(SongAssets, LyricsTextHasTheAppForm) {
    const std::string name = lyrics_name(GetParam().panel);
    const std::optional<std::string> text = read_file(kSource / name);
    ASSERT_TRUE(text) << name << " is missing";
    // The text goes in with its CR LF pairs untouched, since the form check treats a lone LF or a
    // lone CR as a fault.
    const std::vector<std::string> faults = lyrics_form_faults(*text);
    EXPECT_TRUE(faults.empty()) << name << ":" << listed(faults);
}

TEST_P(SongAssets, StanzasMatchTheVersesOfItsScore) {
    const lagu::SongEntry& song = GetParam();
    const std::string text_name = lyrics_name(song.panel);
    const std::string score_file = score_name(song.track);
    const std::optional<std::string> text = read_file(kSource / text_name);
    const std::optional<std::string> score = read_file(kSource / score_file);
    ASSERT_TRUE(text) << text_name << " is missing";
    ASSERT_TRUE(score) << score_file << " is missing";
    const std::optional<int> verses = read_score_header(*score).verses;
    // This asks whether a count was read, not whether it is nonzero. A score with `% verses: 0`
    // passes here and is then compared with the stanza count like any other.
    ASSERT_TRUE(verses) << score_file << " has no valid \"% verses: N\" line";
    const int stanzas = lyrics_stanza_count(*text);
    EXPECT_EQ(stanzas, *verses) << text_name << " has " << stanzas
                                << (stanzas == 1 ? " stanza" : " stanzas") << " but " << score_file
                                << " says \"% verses: " << *verses
                                << "\": the track must play the tune once per stanza";
}

// The list button, the credits page and the panel's first line name the song alike.
TEST_P(SongAssets, TitleIsTheCataloguesInTheScoreAndTheText) {
    const lagu::SongEntry& song = GetParam();
    const std::string text_name = lyrics_name(song.panel);
    const std::string score_file = score_name(song.track);
    const std::optional<std::string> text = read_file(kSource / text_name);
    const std::optional<std::string> score = read_file(kSource / score_file);
    ASSERT_TRUE(text) << text_name << " is missing";
    ASSERT_TRUE(score) << score_file << " is missing";
    // A missing or malformed title comes back as an empty string, so it shows up here as a
    // mismatch with the catalogue. The comparison is exact, including case and punctuation.
    EXPECT_EQ(read_score_header(*score).title, song.title)
        << score_file << ": its \"% title:\" is not the catalogue's title of " << song.key;
    // Without a CR LF, `find` gives `npos` and `substr` returns the whole text, so a file with
    // lone LF endings fails here too, with all of its text in the message.
    EXPECT_EQ(text->substr(0, text->find("\r\n")), song.title)
        << text_name << ": its first line is not the catalogue's title of " << song.key;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SongAssets, testing::ValuesIn(lagu::song_catalogue),
                         [](const testing::TestParamInfo<lagu::SongEntry>& p) {
                             return std::string(p.param.key);
                         });

// ---- 4. No score or text outside the catalogue ---------------------------------------------

// A misspelt file name leaves the catalogue's file missing and this one unused: naming the
// stray file points at the spelling to fix.
TEST(SongAssetFiles, EveryScoreAndTextBelongsToTheCatalogue) {
    // These two sounds have scores but no catalogue row, so without this seed their files would be
    // reported as strays.
    std::set<std::string> tracks{"bg_sound", "snd_list_click"};
    std::set<std::string> panels;
    for (const lagu::SongEntry& song : lagu::song_catalogue) {
        tracks.emplace(song.track);
        panels.emplace(song.panel);
    }
    struct Folder {
        std::string_view dir, extension;
        // A reference, so `tracks` and `panels` must outlive the loop below and be filled before
        // it starts.
        const std::set<std::string>& names;
    };
    for (const Folder& folder :
         {Folder{"assets/scores", ".abc", tracks}, Folder{"assets/lyrics", ".txt", panels}}) {
        const fs::path dir = kSource / folder.dir;
        // `directory_iterator` throws on a missing folder, so this check comes first and turns
        // that into a plain failure message. It also ends the test, leaving a later folder
        // unchecked.
        ASSERT_TRUE(fs::is_directory(dir)) << folder.dir << " is missing";
        std::vector<std::string> strays;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            const fs::path& p = e.path();
            // Files with another extension are passed over, and subfolders are not searched. The
            // stem drops just the last extension: `a.b.abc` is looked up as `a.b`.
            if (p.extension() == folder.extension && !folder.names.contains(p.stem().string()))
                strays.push_back(std::string(folder.dir) + "/" + p.filename().string());
        }
        // Directory order is unspecified, so sorting keeps the failure message the same from run
        // to run.
        std::sort(strays.begin(), strays.end());
        EXPECT_TRUE(strays.empty()) << "files that no catalogue row names:" << listed(strays);
    }
}

// ---- 5. The checks themselves --------------------------------------------------------------

// Two stanzas, with the closing '#' right after the last words or on a line of its own.
constexpr std::string_view kGoodText =
    "Little Song\r\n\r\nOne, two,\r\n  buckle my shoe,\r\n\r\nthree, four,\r\n\xE2\x80\x9C"
    "door\xE2\x80\x9D\xE2\x80\xA6#";

TEST(LyricsFormCheck, AcceptsWellFormedTextsAndCountsTheirStanzas) {
    struct Case {
        std::string_view what;
        std::string text;
        int stanzas;
    };
    // Blank lines separate the stanzas and the title is not counted: in the last case `x`, `y` and
    // `z#` are three stanzas of one line each. Its title also carries U+2019 and U+203B as
    // multi-byte characters.
    const Case cases[] = {
        {"'#' after the last words", std::string(kGoodText), 2},
        {"'#' on a line of its own", "Song\r\n\r\nla la\r\nla la\r\n#", 1},
        {"the other allowed characters",
         "A\xE2\x80\x99s \xE2\x80\xBB ~!\r\n\r\nx\r\n\r\ny\r\n\r\nz#", 3},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(lyrics_form_faults(c.text).empty())
            << c.what << ":" << listed(lyrics_form_faults(c.text));
        EXPECT_EQ(lyrics_stanza_count(c.text), c.stanzas) << c.what;
    }
}

TEST(LyricsFormCheck, NamesEachFaultAndItsLine) {
    std::string fifty_six = "Long\r\n\r\n";
    for (int i = 0; i < 53; ++i) fifty_six += (i % 4 == 3) ? "\r\n" : "la\r\n";
    fifty_six += "la#";
    struct Case {
        std::string_view what;
        std::string text;
        std::string_view fault;  // the single fault expected, or a part of it
    };
    // Each text breaks one rule and keeps the others. In the lone LF case four CR LF lines remain,
    // so the line count stays valid; the byte offset counts from 0: 8 bytes of title and empty
    // line plus 5 of `la la` put the LF at 13. The wide line is eleven `la` and ten spaces, 32
    // characters.
    const Case cases[] = {
        {"lone LF", "Song\r\n\r\nla la\nla la\r\nla#", "a lone LF at line 3 (byte 13)"},
        {"lone CR", "Song\r\n\r\nla la\rla la\r\nla#", "a lone CR at line 3"},
        {"two '#'", "Song\r\n\r\nla # la\r\nla la\r\nla#", "2 '#' characters, the first at line 3"},
        {"'#' not last", "Song\r\n\r\nla la\r\nla la#\r\n",
         "bytes after the closing '#' at line 4"},
        {"no '#'", "Song\r\n\r\nla la\r\nla la\r\nla", "no closing '#'"},
        {"tab", "Song\r\n\r\nla\tla\r\nla la\r\nla#", "a tab at line 3"},
        {"invalid UTF-8", "Song\r\n\r\nla \xC3( la\r\nla la\r\nla#", "invalid UTF-8 at line 3"},
        {"overlong UTF-8", "Song\r\n\r\nla \xC0\xAF\r\nla la\r\nla#", "invalid UTF-8 at line 3"},
        {"UTF-8 surrogate", "Song\r\n\r\nla \xED\xA0\x80\r\nla la\r\nla#",
         "invalid UTF-8 at line 3"},
        {"truncated UTF-8", "Song\r\n\r\nla la\r\nla la\r\nla \xE2\x80#",
         "invalid UTF-8 at line 5"},
        {"letter outside the set", "Song\r\n\r\ncaf\xC3\xA9\r\nla la\r\nla#",
         "the character U+00E9"},
        {"byte order mark", "\xEF\xBB\xBFSong\r\n\r\nla la\r\nla la\r\nla#",
         "the character U+FEFF"},
        {"control byte", "Song\r\n\r\nla\x01la\r\nla la\r\nla#", "control byte 1 at line 3"},
        {"two empty lines", "Song\r\n\r\nla\r\n\r\n\r\nla#", "two empty lines in a row at line 5"},
        {"empty line before '#'", "Song\r\n\r\nla la\r\nla\r\n\r\n#",
         "an empty line before the closing '#' at line 5"},
        {"three lines", "Song\r\n\r\nla la#", "3 lines (a text has 4 to 55)"},
        {"fifty-six lines", fifty_six, "56 lines (a text has 4 to 55)"},
        {"line too wide", "Song\r\n\r\nla la la la la la la la la la la\r\nla#",
         "32 characters on a line (at most 30 fit the panel) at line 3"},
        {"line of spaces", "Song\r\n\r\nla\r\n   \r\nla#", "a line of only spaces at line 4"},
        {"no empty line after the title", "Song\r\nla la\r\nla la\r\nla#", "line 2 is not empty"},
        {"empty title", "\r\n\r\nla la\r\nla#", "line 1 is empty"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = lyrics_form_faults(c.text);
        // Exactly one fault is required, so a defect that also sets off a second rule fails the
        // test. The assertion guards `faults[0]` as well.
        ASSERT_EQ(faults.size(), 1u) << c.what << ":" << listed(faults);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos)
            << c.what << ": expected \"" << c.fault << "\", got \"" << faults[0] << "\"";
    }
}

TEST(LyricsFormCheck, SaysOnceForAFaultOnEveryLine) {
    const std::vector<std::string> faults = lyrics_form_faults("Song\n\nla\nla\nla#");
    ASSERT_EQ(faults.size(), 2u) << listed(faults);
    EXPECT_EQ(faults[0], "a lone LF at line 1 (byte 4) (and 3 more)");
    EXPECT_EQ(faults[1], "1 line (a text has 4 to 55)");  // without CR LF it is all one line
}

TEST(ScoreHeaderReader, ReadsTheThreeComments) {
    // `%%MIDI` is skipped for its second `%`, `% intro` names no field, and `T:Skip` is not a
    // comment, so none of them disturbs the result. The CR is stripped before values are read,
    // otherwise each value would end in it.
    const ScoreHeader h = read_score_header(
        "X:1\r\n% title: Skip to My Lou\r\n% source: traditional\r\n% verses: 4\r\nT:Skip\r\n"
        "%%MIDI program 9\r\n% intro\r\nK:G\r\n");
    EXPECT_TRUE(h.faults.empty()) << listed(h.faults);
    EXPECT_EQ(h.title, "Skip to My Lou");
    EXPECT_EQ(h.source, "traditional");
    EXPECT_EQ(h.verses, 4);
    // The same reader accepts plain LF endings, and a count of 0 is a set value, distinct from a
    // missing line.
    EXPECT_EQ(read_score_header("% title: click\n% source: original\n% verses: 0\n").verses, 0)
        << "a sound without words has no verses";
}

TEST(ScoreHeaderReader, NamesEachFaultAndItsLine) {
    struct Case {
        std::string_view what;
        std::string_view score;
        std::string_view fault;
    };
    // A field line counts as seen even when its value is rejected, so `%Title:A` gives the
    // spelling fault without a second one about a missing title. Of the verses, `-1` and `three`
    // contain non-digits, `03` has a leading zero, and `21` is a number above `kMaxVerses`.
    const Case cases[] = {
        {"no source", "X:1\n% title: A\n% verses: 2\nK:C\n", "no \"% source: ...\" line"},
        {"unknown source", "X:1\n% title: A\n% source: folk\n% verses: 2\n",
         "line 3: source \"folk\" (it is \"traditional\" or \"original\")"},
        {"no verses", "X:1\n% title: A\n% source: original\n", "no \"% verses: ...\" line"},
        {"verses with a sign", "X:1\n% title: A\n% source: original\n% verses: -1\n",
         "line 4: verses \"-1\""},
        {"verses with a leading zero", "X:1\n% title: A\n% source: original\n% verses: 03\n",
         "line 4: verses \"03\""},
        {"verses in words", "X:1\n% title: A\n% source: original\n% verses: three\n",
         "line 4: verses \"three\""},
        {"verses too many", "X:1\n% title: A\n% source: original\n% verses: 21\n",
         "line 4: verses \"21\""},
        {"empty title", "X:1\n% title: \n% source: original\n% verses: 1\n",
         "line 2: the title is empty"},
        {"two titles", "X:1\n% title: A\n% title: B\n% source: original\n% verses: 1\n",
         "line 3: a second \"% title: \" line (the first is line 2)"},
        {"misspelt form", "X:1\n%Title:A\n% source: original\n% verses: 1\n",
         "line 2: write it as \"% title: ...\""},
    };
    for (const Case& c : cases) {
        const ScoreHeader h = read_score_header(c.score);
        ASSERT_EQ(h.faults.size(), 1u) << c.what << ":" << listed(h.faults);
        EXPECT_NE(h.faults[0].find(c.fault), std::string::npos)
            << c.what << ": expected \"" << c.fault << "\", got \"" << h.faults[0] << "\"";
    }
}

// A small Ogg Vorbis stream: an identification header page, a page standing for the other
// headers and the audio, and the closing page with the granule position.
std::string ogg_page(std::uint8_t flags, std::uint64_t granule, std::uint32_t sequence,
                     const std::string& payload) {
    // Writes the lowest byte first, as Ogg stores its numbers: `le(300, 4)` gives the bytes 44, 1,
    // 0, 0.
    auto le = [](std::uint64_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::string lacing;
    std::size_t left = payload.size();
    // The payload's length is stored as a run of 255s closed by a value below 255: 300 bytes give
    // 255 and 45. A length that is a multiple of 255, or zero, still needs a closing 0, so the
    // test for the end comes after the value is added.
    do {
        const std::size_t n = std::min<std::size_t>(left, 255);
        lacing += static_cast<char>(n);
        left -= n;
        if (n < 255) break;
    } while (true);
    // The number of lacing values has to fit one byte, which limits a payload to 65024 bytes. The
    // serial number is the same on each page, so the pages form one stream.
    std::string page = "OggS" + std::string(1, '\0') + static_cast<char>(flags) + le(granule, 8) +
                       le(0x4C414755, 4) + le(sequence, 4) + le(0, 4) +
                       static_cast<char>(lacing.size()) + lacing + payload;
    // The checksum is taken over the whole page while its own field is still zero, then written
    // into that field. The offset is 4 + 1 + 1 + 8 + 4 + 4 = 22, from the magic through the
    // sequence number.
    const std::string crc = le(lagu::assets::detail::ogg_crc(page), 4);
    page.replace(22, 4, crc);
    return page;
}

/// `pages` picks which of the three pages the stream holds; `codec` names the codec of the
/// identification header; the closing page ends the stream unless `open_end`.
std::string ogg_stream(std::uint32_t rate, std::uint64_t samples, std::string_view codec = "vorbis",
                       bool open_end = false, std::string_view pages = "123") {
    // The type byte, a six-letter codec name, the four version bytes and the channel count 2 put
    // the sample rate at byte 12. `theora` has six letters as well, so the layout stays the same
    // in the wrong-codec case.
    std::string ident = "\x01" + std::string(codec) + std::string(4, '\0') + "\x02";
    for (int i = 0; i < 4; ++i) ident += static_cast<char>((rate >> (8 * i)) & 0xFF);
    // Pads the header with zeros to 30 bytes. The subtraction is unsigned, so a codec name longer
    // than 20 characters would wrap it to a huge length.
    ident += std::string(30 - ident.size(), '\0');
    std::string stream;
    std::uint32_t sequence = 0;
    if (pages.find('1') != std::string_view::npos) stream += ogg_page(0x02, 0, sequence++, ident);
    // Leaving this page out still uses up its sequence number, so "13" yields pages numbered 0 and
    // 2, a gap the reader can notice. Its 300-byte payload also needs more than one lacing value.
    if (pages.find('2') != std::string_view::npos)
        stream += ogg_page(0x00, samples / 2, sequence++, std::string(300, 'a'));
    else
        ++sequence;
    if (pages.find('3') != std::string_view::npos)
        stream += ogg_page(open_end ? 0x00 : 0x04, samples, sequence++, std::string(40, 'b'));
    return stream;
}

TEST(OggVorbisLengthReader, ChecksumIsTheOggCrc) {
    // The check value of this CRC-32 variant (polynomial 0x04C11DB7, no reflection, init 0).
    EXPECT_EQ(lagu::assets::detail::ogg_crc("123456789"), 0x89A1897Fu);
}

TEST(OggVorbisLengthReader, ReadsTheLastGranuleOverTheSampleRate) {
    // 44100 * 3 / 2 is 66150 samples, which at 44100 Hz is 1.5 s; the channel count checked below
    // is the 2 written by `ogg_stream`.
    const OggVorbisLength a = ogg_vorbis_length(ogg_stream(44100, 44100 * 3 / 2));
    EXPECT_TRUE(a.error.empty()) << a.error;
    EXPECT_DOUBLE_EQ(a.seconds, 1.5);
    EXPECT_EQ(a.channels, 2);
    const OggVorbisLength b = ogg_vorbis_length(ogg_stream(48000, 48000 * 120));
    EXPECT_TRUE(b.error.empty()) << b.error;
    EXPECT_DOUBLE_EQ(b.seconds, 120.0);
}

TEST(OggVorbisLengthReader, NamesWhatIsWrongWithADamagedFile) {
    const std::string good = ogg_stream(44100, 441000);
    std::string flipped = good;
    // The tenth byte from the end is inside the closing page's 40-byte payload, so the page still
    // parses and just its checksum disagrees.
    flipped[flipped.size() - 10] ^= 0x20;
    struct Case {
        std::string_view what;
        std::string file;
        std::string_view error;
    };
    // The two trailing-byte cases differ in length: 40 bytes are enough for a 27-byte page header
    // and fail on the missing magic, while the 4 bytes of `junk` end before a header is complete.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 5), "truncated page (the file ends inside it)"},
        {"damaged byte", flipped, "page checksum mismatch"},
        {"not Vorbis", ogg_stream(44100, 441000, "theora"), "not a Vorbis stream"},
        {"no end of stream", ogg_stream(44100, 441000, "vorbis", true),
         "the last page does not end the stream"},
        {"a page left out", ogg_stream(44100, 441000, "vorbis", false, "13"),
         "a page is missing (page sequence number 2, expected 1)"},
        {"no identification page", ogg_stream(44100, 441000, "vorbis", false, "23"),
         "first page does not begin a stream"},
        {"trailing bytes", good + std::string(40, 'j'), "no Ogg page"},
        {"a few trailing bytes", good + "junk", "truncated page header"},
        {"empty", "", "empty file"},
    };
    for (const Case& c : cases) {
        const OggVorbisLength r = ogg_vorbis_length(c.file);
        EXPECT_NE(r.error.find(c.error), std::string::npos)
            << c.what << ": expected \"" << c.error << "\", got \"" << r.error << "\"";
        // A failed read must leave the length at 0, so no caller gets a plausible duration beside
        // an error.
        EXPECT_EQ(r.seconds, 0) << c.what;
    }
}

}  // namespace
