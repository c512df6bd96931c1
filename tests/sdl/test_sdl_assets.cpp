// The start-up check of the asset folder and the facts read from asset files.
#include <array>
#include <cmath>
#include <cstdio>

#include "sdl_fixture.h"

namespace lagu::sdl::test {
namespace {

// The folder holds one good picture, one picture with a frame gone and two odd files. Of the
// sounds, song_a goes unreported because the fixture's folder already supplies it, as it does the
// font.
TEST(AssetCheck, NamesEveryMissingOrEmptyFileAndNothingElse) {
    AssetFolder f;
    f.svg("present.svg", 10, 10, "#fff");
    f.svg("toggle.0.svg", 10, 10, "#fff");  // its frame 1 is missing
    f.write("pictures/empty.svg", "");      // unreadable: holds nothing
    // Four bytes are no drawable PNG, yet the name must not be reported: the check asks whether a
    // file has content, not whether it decodes.
    f.write("pictures/layout_only.png", "\x89PNG");
    const std::array<PictureInfo, 4> table{{
        {"present", 10, 10}, {"toggle", 10, 10, 2}, {"empty", 10, 10}, {"absent", 0, 0}}};
    // A screen may use a picture that the table lacks, so these names are checked as well. The
    // empty name stands for no picture and must be skipped, not reported as "pictures/.svg".
    const std::array<std::string_view, 3> screens{"layout_only", "not_in_table", ""};
    const std::array<std::string_view, 2> sounds{"song_a", "no_such_song"};

    const AssetDir dir(f.root());
    const auto missing = missing_assets(dir, table, screens, sounds);
    // The comparison covers order too: the paths come out sorted, not in table order, where toggle
    // stands before empty and absent. A picture found in neither format is reported under its SVG
    // name.
    EXPECT_EQ(missing, (std::vector<std::string>{"pictures/absent.svg", "pictures/empty.svg",
                                                 "pictures/not_in_table.svg",
                                                 "pictures/toggle.1.svg",
                                                 "tracks/no_such_song.ogg"}));

    const std::string message = missing_assets_message(dir, missing);
    for (const std::string& m : missing) EXPECT_NE(message.find(m), std::string::npos) << m;
    EXPECT_NE(message.find("5 assets"), std::string::npos);
}

TEST(AssetCheck, TheFontIsAnAssetToo) {
    AssetFolder f;
    // root() ends in a slash, so relative paths are appended directly. With all three lists empty,
    // the font is the only thing left to report.
    std::remove((f.root() + "fonts/Andika-Regular.ttf").c_str());
    const auto missing = missing_assets(AssetDir(f.root()), {}, {}, {});
    EXPECT_EQ(missing, (std::vector<std::string>{"fonts/Andika-Regular.ttf"}));
}

TEST(AssetFiles, PictureFileIsTheSvgElseThePng) {
    AssetFolder f;
    f.svg("both.svg", 4, 4, "#fff");
    f.write("pictures/both.png", "x");
    f.write("pictures/only.png", "x");
    const AssetDir dir(f.root());
    EXPECT_EQ(dir.picture_file("both", 0, 1), f.root() + "pictures/both.svg");
    EXPECT_EQ(dir.picture_file("only", 0, 1), f.root() + "pictures/only.png");
    // With neither file present the SVG path is still returned, so a caller gets a usable name for
    // its message.
    EXPECT_EQ(dir.picture_file("none", 0, 1), f.root() + "pictures/none.svg");
    EXPECT_EQ(dir.picture_file("none", 1, 2), f.root() + "pictures/none.1.svg");
    // A frame past the end is held to the last one: frame 7 of 2 gives the file of frame 1. A
    // picture with one frame has no number in its file name.
    EXPECT_EQ(dir.picture_file("none", 7, 2), f.root() + "pictures/none.1.svg");
}

TEST(AssetFiles, SvgDeclaredSize) {
    struct Case {
        const char* svg;
        std::optional<Size> size;
    };
    // Width and height win when they are plain numbers or px; a missing or percentage size falls
    // back to the last two viewBox numbers, separated by spaces or commas. The traps are
    // stroke-width, which must not pass for width, and the svgx tag, which must not pass for svg.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="170">)", Size{400, 170}},
        {R"(<?xml version="1.0"?><svg width="40px" height='30px' viewBox="0 0 4 3">)", Size{40, 30}},
        {R"(<svg viewBox="0 0 220 300" xmlns="http://www.w3.org/2000/svg">)", Size{220, 300}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,360,360">)", Size{360, 360}},
        {"<svg\n  stroke-width=\"3\"\n  width=\"12\"\n  height=\"7\">", Size{12, 7}},
        {R"(<svgx width="1" height="1"></svgx><svg width="5" height="6">)", Size{5, 6}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
        {"no svg here", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(svg_declared_size(c.svg), c.size) << c.svg;
}

TEST(AssetFiles, OggLengthIsTheFilesLength) {
    // The fixtures are tones of 2.5 s and 2 s.
    const auto a = ogg_vorbis_seconds(std::string(LAGU_TEST_TRACKS) + "/song_a.ogg");
    const auto click = ogg_vorbis_seconds(std::string(LAGU_TEST_TRACKS) + "/click.ogg");
    // Both results are optionals, so this must stop the test before they are dereferenced below.
    ASSERT_TRUE(a && click);
    EXPECT_NEAR(*a, 2.5, 0.001);
    EXPECT_NEAR(*click, 2.0, 0.001);

    AssetFolder f;
    f.write("tracks/fake.ogg", "RIFF....WAVEfmt ");
    // A file that exists but is not Ogg gives the same empty result as a file that does not exist.
    EXPECT_FALSE(ogg_vorbis_seconds(f.root() + "tracks/fake.ogg"));
    EXPECT_FALSE(ogg_vorbis_seconds(f.root() + "tracks/none.ogg"));
}

}  // namespace
}  // namespace lagu::sdl::test
