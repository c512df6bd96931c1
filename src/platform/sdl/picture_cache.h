// Pictures as textures: rasterised from their SVG (or loaded from their PNG) when a screen
// needs them, on worker threads when they are asked for ahead, and kept within a memory budget
// from screen to screen.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/asset_dir.h"
#include "runtime/types.h"

namespace lagu::sdl {

/// A few threads that turn picture files into surfaces. Surfaces need no renderer, so this
/// part of loading can run beside the frame loop; textures are made on the loop's thread.
class Rasteriser {
public:
    explicit Rasteriser(unsigned threads);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    /// Queues a file to be read at w x h pixels (0 x 0: the size the file gives).
    std::shared_future<SDL_Surface*> submit(std::string file, int w, int h);

private:
    void work();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<SDL_Surface*()>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

/// Reads a picture file into a surface of about w x h pixels (the SVG keeps its aspect ratio;
/// 0 x 0 is the file's own size). nullptr when the file cannot be read. Safe on any thread.
SDL_Surface* rasterise_file(const std::string& file, int w, int h);

/// The textures of every picture drawn, by name, still frame and pixel size.
class PictureCache {
public:
    /// `table` gives the pictures' layout sizes and frames; `budget_bytes` is how much texture
    /// memory pictures of earlier screens may keep.
    PictureCache(SDL_Renderer* renderer, const AssetDir& assets, std::span<const PictureInfo> table,
                 std::size_t budget_bytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// Size in layout pixels: the table's, else the size the art gives; {0, 0} when unknown.
    Size size(std::string_view name);
    /// Number of still frames (1 for a picture the table does not name).
    int frames(std::string_view name) const;

    /// Texture of still frame `frame` at `scale` device pixels per layout pixel; loads it when
    /// it is not cached. nullptr when the picture cannot be read.
    SDL_Texture* texture(std::string_view name, int frame, float scale);
    /// Starts loading every frame of a picture on the worker threads.
    void prefetch(std::string_view name, float scale);
    /// Makes textures of the pictures the workers have finished (once a frame, so that they
    /// count against the budget while they wait to be drawn).
    void collect_finished();
    /// Keeps a picture once loaded, whatever the budget: for pictures many screens share.
    void keep(std::string_view name);
    /// A new screen begins: pictures of earlier screens go, oldest first, while over budget;
    /// kept pictures stay at `scale`, the screen's scale now.
    void next_screen(float scale);
    /// Forgets every texture (the renderer lost them); each is loaded again when drawn.
    void drop_textures();
    /// Texture memory held now, in bytes.
    std::size_t bytes() const { return bytes_; }
    /// Pictures loaded so far (a count that tests and benchmarks read).
    long loads() const { return loads_; }

private:
    struct Entry {
        std::string name;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        long screen = 0;  // the screen count when last drawn
        float scale = 1;
    };
    struct Wanted {
        std::string name, key, file;
        int w = 0, h = 0;
        float scale = 1;
    };
    Wanted wanted(std::string_view name, int frame, float scale);
    SDL_Texture* adopt(const Wanted& w, SDL_Surface* surface);
    void drain_pending();

    SDL_Renderer* renderer_;
    const AssetDir& assets_;
    std::map<std::string, PictureInfo, std::less<>> table_;
    std::map<std::string, Size, std::less<>> art_sizes_;
    std::map<std::string, std::string, std::less<>> files_;  // "name#frame" -> its file
    std::map<std::string, Entry, std::less<>> entries_;
    struct Pending {
        Wanted wanted;
        std::shared_future<SDL_Surface*> surface;
    };
    std::map<std::string, Pending, std::less<>> pending_;
    std::set<std::string, std::less<>> kept_;
    std::unique_ptr<Rasteriser> rasteriser_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long screen_ = 0;
    long loads_ = 0;
};

}  // namespace lagu::sdl
