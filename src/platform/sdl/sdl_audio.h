// Sounds with SDL2_mixer: a song track is streamed from its file as the mixer's music, short
// sounds are decoded once into chunks that play on channels of their own. A long sound played
// once (the background music) is streamed too while no track holds the stream, since decoding
// it would take a tenth of a second and megabytes; with the stream taken it becomes a chunk.
// The app's pause and the operating system's background hold are kept apart, so each resumes
// only what it held.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/asset_dir.h"
#include "runtime/platform.h"

namespace lagu::sdl {

class SdlAudio final : public Audio {
public:
    /// Opens the audio device. When none can be opened the app runs silent and says so once
    /// on standard error; lengths are still read from the files.
    explicit SdlAudio(const AssetDir& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Plays a sound once: streamed when it is long and the stream is free, else as a chunk
    /// (decoded on first use, then kept).
    void play(std::string_view sound) override;
    /// Streams a track; the newest track takes the music stream over from whatever had it.
    void play_track(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    void stop_all() override;
    void pause_all() override;
    void resume_all() override;
    /// Length of a sound's file in seconds (Mix_MusicDuration; 0 when it cannot be read).
    double length_seconds(std::string_view sound) override;

    /// The app goes to the background: holds every sound that plays now.
    void hold_for_background();
    /// The app is back: resumes exactly the sounds hold_for_background() held.
    void resume_from_background();

    /// True when no audio device could be opened.
    bool silent() const { return silent_; }
    /// What a sound is doing now.
    enum class State { stopped, playing, paused };
    State state(std::string_view sound) const;
    /// The device's sample rate, channel count and bytes per sample (0s when silent).
    struct Format {
        int rate = 0, channels = 0, bytes_per_sample = 0;
    };
    Format format() const { return format_; }

private:
    // Who holds a paused sound.
    enum class Hold { none, app, background };
    struct Voice {
        std::string sound;  // empty: free
        int priority = 0;
        Hold hold = Hold::none;
    };
    static constexpr int kChannels = 8;
    /// Sounds longer than this, in seconds, are streamed when played once.
    static constexpr double kStreamedAbove = 10;

    Mix_Chunk* chunk(std::string_view sound);
    bool voice_active(int channel) const;  // -1 is the music stream
    Voice& voice(int channel) { return channel < 0 ? music_voice_ : channels_[channel]; }
    void hold_all(Hold who);
    void release_all(Hold who);
    void halt(int channel);
    bool stream(std::string_view sound, int priority, bool loop);

    const AssetDir& assets_;
    bool silent_ = false;
    Format format_;
    Mix_Music* music_ = nullptr;
    Voice music_voice_;
    std::array<Voice, kChannels> channels_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, double, std::less<>> lengths_;
};

}  // namespace lagu::sdl
