// Song list buttons: each sounds the click and opens its song's screen.
#pragma once

#include "runtime/control.h"
#include "songs/catalogue.h"

namespace lagu {

/// The click every song list button plays.
inline constexpr std::string_view kListClick = "snd_list_click";
/// The one button that opens its song on the release instead of the press.
inline constexpr std::string_view kReleaseListButton = "song_alphabetsong";

/// `song_list_button`: one per catalogue row.
class SongListButton final : public Control {
public:
    explicit SongListButton(const SongEntry& song)
        : song_(song), on_release_(song.list_button == kReleaseListButton) {}
    void press() override {
        if (!on_release_) open();
    }
    void release() override {
        if (on_release_) open();
    }
    /// True when the button reacts to the release.
    bool on_release() const { return on_release_; }

private:
    void open();
    const SongEntry& song_;
    bool on_release_;
};

}  // namespace lagu
