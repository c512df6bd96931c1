// Sounds on SDL2_mixer with SDL's dummy audio driver: what plays, what is held and by whom.
#include <iostream>
#include <sstream>

#include "platform/sdl/sdl_audio.h"
#include "sdl_fixture.h"

namespace lagu::sdl::test {
namespace {

using State = SdlAudio::State;

class AudioTest : public ::testing::Test {
protected:
    // SDL_Init(0) starts no subsystem, so opening the audio device is left to SdlAudio itself.
    void SetUp() override {
        SDL_Init(0);
        audio_ = std::make_unique<SdlAudio>(dir_);
        // A silent SdlAudio reports its sounds as stopped, so without this stop the tests below
        // would fail for a reason that is hard to see.
        ASSERT_FALSE(audio_->silent());
    }
    void TearDown() override {
        // The sounds and the mixer must be let go while SDL is still up, so the object goes before
        // SDL_Quit.
        audio_.reset();
        SDL_Quit();
    }
    State state(std::string_view s) const { return audio_->state(s); }

    AssetFolder assets_;
    // Built from assets_, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    AssetDir dir_{assets_.root()};
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(AudioTest, TrackLengthIsTheFilesLength) {
    EXPECT_NEAR(audio_->length_seconds("song_a"), 2.5, 0.01);
    EXPECT_NEAR(audio_->length_seconds("song_b"), 3.0, 0.01);
    // An unknown track gives length 0 instead of an error.
    EXPECT_EQ(audio_->length_seconds("no_such_song"), 0.0);
}

TEST_F(AudioTest, ANewTrackTakesOverAndShortSoundsPlayBesideIt) {
    audio_->play_track("song_a", 10, true);
    audio_->play("click");
    EXPECT_EQ(state("song_a"), State::playing);
    EXPECT_EQ(state("click"), State::playing);
    // There is one track at a time, so song_b ends song_a, while the click has its own channel and
    // plays on.
    audio_->play_track("song_b", 10, false);
    EXPECT_EQ(state("song_a"), State::stopped);
    EXPECT_EQ(state("song_b"), State::playing);
    EXPECT_EQ(state("click"), State::playing);
    audio_->stop("song_b");
    EXPECT_EQ(state("song_b"), State::stopped);
    EXPECT_EQ(state("click"), State::playing);
    audio_->stop("not_playing");  // nothing happens
    audio_->play_track("no_such_song", 10, false);
    // A track without a file leaves nothing playing under its name, and the call itself does no
    // harm.
    EXPECT_EQ(state("no_such_song"), State::stopped);
}

TEST_F(AudioTest, PauseHoldsWhatPlaysThenAndLaterSoundsPlayNormally) {
    audio_->play("click");
    audio_->play_track("song_a", 10, true);
    audio_->pause_all();
    EXPECT_EQ(state("click"), State::paused);
    EXPECT_EQ(state("song_a"), State::paused);

    // The pause is not a lasting mode: it holds what plays at that moment, and a sound started
    // afterwards is audible at once. The new track also replaces the held song_a.
    audio_->play_track("song_b", 10, true);  // started while the others are held
    EXPECT_EQ(state("song_b"), State::playing);
    audio_->play("song_a");  // as a short sound: it plays beside the track
    EXPECT_EQ(state("song_a"), State::playing);
    audio_->resume_all();
    EXPECT_EQ(state("click"), State::playing);
    EXPECT_EQ(state("song_b"), State::playing);
}

TEST_F(AudioTest, StopAllStopsHeldSoundsToo) {
    audio_->play("click");
    audio_->play_track("song_a", 10, true);
    audio_->pause_all();
    // Held sounds must be forgotten and not merely silenced, or the resume_all below would bring
    // them back.
    audio_->stop_all();
    EXPECT_EQ(state("click"), State::stopped);
    EXPECT_EQ(state("song_a"), State::stopped);
    audio_->resume_all();  // nothing is left to resume
    EXPECT_EQ(state("song_a"), State::stopped);
}

TEST_F(AudioTest, ReturningFromTheBackgroundResumesOnlyWhatTheBackgroundHeld) {
    audio_->play("click");
    audio_->pause_all();  // the app's pause control holds the click
    audio_->play_track("song_a", 10, true);

    // Two holds now overlap: the click belongs to pause_all, song_a to the background. Each hold
    // needs its own record, since on return only song_a may start again.
    audio_->hold_for_background();
    EXPECT_EQ(state("song_a"), State::paused);
    EXPECT_EQ(state("click"), State::paused);

    audio_->resume_from_background();
    EXPECT_EQ(state("song_a"), State::playing);
    EXPECT_EQ(state("click"), State::paused);  // still the pause control's
    audio_->resume_all();
    EXPECT_EQ(state("click"), State::playing);
}

TEST_F(AudioTest, ALongSoundPlayedOnceIsStreamedWhileTheStreamIsFree) {
    audio_->play("theme");  // 12 s: streamed, not decoded
    EXPECT_EQ(state("theme"), State::playing);
    // Mix_PlayingMusic tells about the single music stream, while Mix_Playing(-1) counts the busy
    // channels. Together they show that the theme was streamed and took no channel.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);

    audio_->play_track("song_a", 10, true);  // a track takes the stream
    EXPECT_EQ(state("theme"), State::stopped);
    EXPECT_EQ(state("song_a"), State::playing);

    audio_->play("theme");  // with the stream taken it plays beside the track, as a chunk
    EXPECT_EQ(state("theme"), State::playing);
    EXPECT_EQ(state("song_a"), State::playing);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio_->play("theme");  // and again starts over, still once
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioTest, PlayingASoundAgainStartsItOverOnItsChannel) {
    audio_->play("click");
    audio_->play("click");
    EXPECT_EQ(Mix_Playing(-1), 1);  // one channel plays, not two copies
    // Played through play() and not play_track(), the 2.5 s song takes a channel of its own, which
    // makes two with the click.
    audio_->play("song_a");
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(SilentAudio, WithoutADeviceTheAppRunsSilentAndSaysSoOnce) {
    AssetFolder assets;
    const AssetDir dir(assets.root());
    // The driver name must be set before SDL opens audio. The variable belongs to the whole
    // process, so it is put back to dummy at the end for the tests that follow.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream said;
    // The buffer of std::cerr is swapped to catch the message and must be restored before said
    // goes out of scope, or cerr would write into a dead buffer.
    std::streambuf* was = std::cerr.rdbuf(said.rdbuf());
    {
        SDL_Init(0);
        SdlAudio audio(dir);
        audio.play_track("song_a", 10, true);
        audio.play("click");
        audio.pause_all();
        audio.resume_all();
        audio.stop_all();
        EXPECT_TRUE(audio.silent());
        EXPECT_EQ(audio.state("song_a"), SdlAudio::State::stopped);
        EXPECT_NEAR(audio.length_seconds("song_a"), 2.5, 0.01);  // read from the file
        SDL_Quit();
    }
    std::cerr.rdbuf(was);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string text = said.str();
    EXPECT_NE(text.find("no audio device"), std::string::npos) << text;
    // One newline means one line of output, although five sound calls were made without a device.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
}  // namespace lagu::sdl::test
