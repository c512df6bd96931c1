/*
 * Plays sounds through SDL_mixer on two kinds of voice: one streamed music voice, addressed as
 * channel -1, and kChannels channels playing chunks loaded whole. Each has a Voice record with the
 * sound's name, priority and who holds it, and play(), stop() and state() find a sound by name in
 * these records. A record is not cleared when its sound ends by itself, so voice_active() tells
 * whether it still holds true. Without a device silent_ turns playback calls into no-ops, while
 * lengths are still read from the files.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <iostream>

namespace lagu::sdl {

SdlAudio::SdlAudio(const AssetDir& assets) : assets_(assets) {
    const bool device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!device) {
        silent_ = true;
        std::cerr << "Lagu: no audio device could be opened (" << SDL_GetError()
                  << "); the app runs without sound.\n";
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 sample_format = 0;
    // The device may have opened with other values than those asked for, so the real ones are read
    // back; 16-bit samples give 2 bytes.
    Mix_QuerySpec(&rate, &sample_format, &channels);
    format_ = {rate, channels, static_cast<int>(SDL_AUDIO_BITSIZE(sample_format) / 8)};
}

SdlAudio::~SdlAudio() {
    if (silent_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Everything is halted before it is freed, and freed before the device closes, so the mixer
    // never reads released samples.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- voices ------------------------------------------------------------------------------

bool SdlAudio::voice_active(int channel) const {
    // Paused sounds count as active here, for channels as for music: a held voice is not free for
    // another sound.
    if (channel < 0) return music_ && (Mix_PlayingMusic() || Mix_PausedMusic());
    return Mix_Playing(channel) != 0;
}

// Also clears the record. The music branch is needed because the mixer takes channel -1 to mean
// every channel.
void SdlAudio::halt(int channel) {
    if (channel < 0) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    } else {
        Mix_HaltChannel(channel);
    }
    voice(channel) = Voice{};
}

Mix_Chunk* SdlAudio::chunk(std::string_view sound) {
    if (auto it = chunks_.find(sound); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(assets_.track_file(sound).c_str());
    // Loaded chunks stay until the destructor, as a channel may be playing one; a failed load is
    // not remembered and is tried again next time.
    if (c) chunks_.emplace(std::string(sound), c);
    return c;
}

// ---- Audio -------------------------------------------------------------------------------

bool SdlAudio::stream(std::string_view sound, int priority, bool loop) {
    // There is one music voice, so whatever it plays is stopped and freed first, even if the new
    // file then fails to load.
    halt(-1);
    music_ = Mix_LoadMUS(assets_.track_file(sound).c_str());
    if (!music_) return false;
    // For music, -1 repeats for ever and 1 plays once; the channel call in play() counts repeats
    // instead, so there 0 is once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) < 0) {
        halt(-1);
        return false;
    }
    // A sound started while others are held plays all the same.
    if (Mix_PausedMusic()) Mix_ResumeMusic();
    music_voice_ = Voice{std::string(sound), priority, Hold::none};
    return true;
}

void SdlAudio::play(std::string_view sound) {
    if (silent_) return;
    // It starts over: the copy that plays now goes.
    if (music_voice_.sound == sound) halt(-1);
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[ch].sound == sound) halt(ch);
    // A long sound is streamed only if the music voice is idle, so it never cuts off a track, even
    // a held one. If streaming fails, it is loaded as a chunk like a short one.
    if (!voice_active(-1) && length_seconds(sound) > kStreamedAbove && stream(sound, 0, false))
        return;
    Mix_Chunk* c = chunk(sound);
    if (!c) return;
    int free = -1;
    for (int ch = 0; ch < kChannels && free < 0; ++ch)
        if (!voice_active(ch)) free = ch;
    if (free < 0) {
        // Every channel is busy: the sound of lowest priority gives way.
        free = 0;
        for (int ch = 1; ch < kChannels; ++ch)
            if (channels_[ch].priority < channels_[free].priority) free = ch;
        halt(free);
    }
    if (Mix_PlayChannel(free, c, 0) < 0) return;
    channels_[free] = Voice{std::string(sound), 0, Hold::none};
}

void SdlAudio::play_track(std::string_view sound, int priority, bool loop) {
    if (silent_) return;
    stream(sound, priority, loop);
}

void SdlAudio::stop(std::string_view sound) {
    if (silent_) return;
    if (music_voice_.sound == sound) halt(-1);
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[ch].sound == sound) halt(ch);
}

void SdlAudio::stop_all() {
    if (silent_) return;
    halt(-1);
    for (int ch = 0; ch < kChannels; ++ch) halt(ch);
}

void SdlAudio::hold_all(Hold who) {
    if (silent_) return;
    for (int ch = -1; ch < kChannels; ++ch) {
        Voice& v = voice(ch);
        // A voice already held keeps its first holder. If the app pauses a track and then goes to
        // the background, the track stays marked as the app's, and returning to the foreground
        // does not start it.
        if (v.sound.empty() || v.hold != Hold::none || !voice_active(ch)) continue;
        if (ch < 0) Mix_PauseMusic();
        else Mix_Pause(ch);
        v.hold = who;
    }
}

void SdlAudio::release_all(Hold who) {
    if (silent_) return;
    for (int ch = -1; ch < kChannels; ++ch) {
        Voice& v = voice(ch);
        if (v.hold != who) continue;
        // Cleared even when the sound is no longer active, so no stale hold remains in the record.
        v.hold = Hold::none;
        if (!voice_active(ch)) continue;
        if (ch < 0) Mix_ResumeMusic();
        else Mix_Resume(ch);
    }
}

void SdlAudio::pause_all() { hold_all(Hold::app); }
void SdlAudio::resume_all() { release_all(Hold::app); }
void SdlAudio::hold_for_background() { hold_all(Hold::background); }
void SdlAudio::resume_from_background() { release_all(Hold::background); }

double SdlAudio::length_seconds(std::string_view sound) {
    if (auto it = lengths_.find(sound); it != lengths_.end()) return it->second;
    const std::string file = assets_.track_file(sound);
    double seconds = 0;
    if (!silent_) {
        if (Mix_Music* m = Mix_LoadMUS(file.c_str())) {
            seconds = Mix_MusicDuration(m);
            Mix_FreeMusic(m);
        }
    }
    // Covers a silent run and a duration the mixer cannot tell. If this fails too, 0 is stored,
    // and play() treats the sound as short.
    if (seconds <= 0) seconds = ogg_vorbis_seconds(file).value_or(0.0);
    lengths_.emplace(std::string(sound), seconds);
    return seconds;
}

SdlAudio::State SdlAudio::state(std::string_view sound) const {
    if (silent_) return State::stopped;
    for (int ch = -1; ch < kChannels; ++ch) {
        const Voice& v = ch < 0 ? music_voice_ : channels_[ch];
        if (v.sound != sound || !voice_active(ch)) continue;
        return v.hold == Hold::none ? State::playing : State::paused;
    }
    return State::stopped;
}

}  // namespace lagu::sdl
