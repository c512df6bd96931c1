/*
 * Turns picture files into textures and holds them by name, frame and pixel size. texture()
 * answers from entries_, else takes over a job that prefetch() started, else reads the file on the
 * spot; new textures are made in adopt(), which also adds them to bytes_. Worker threads only
 * produce surfaces, so the cache's maps have no lock and belong to the thread that calls it, while
 * mutex_ guards just the job queue and the stop flag. The budget is enforced in next_screen(), so
 * a screen in progress may exceed it.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace lagu::sdl {
namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

int device_pixels(int layout, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(layout) * scale)));
}

}  // namespace

// ---- Rasteriser --------------------------------------------------------------------------

SDL_Surface* rasterise_file(const std::string& file, int w, int h) {
    if (!ends_with(file, ".svg")) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here whether or not the load worked.
    SDL_RWclose(rw);
    return s;
}

// True when every pixel of the surface is opaque. Such a picture is copied without blending:
// the same pixels, on the renderer's fast path (several times faster on the software one).
bool opaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4, so each row's start is
        // computed from the pitch.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                all = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
}

Rasteriser::Rasteriser(unsigned threads) {
    // At least one thread is started even for 0, because a queue without workers would leave
    // anyone waiting on a future stuck.
    for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

Rasteriser::~Rasteriser() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker between testing the condition and going to sleep
        // cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    // Jobs nobody started: run them here so every future holds a value, then free it.
    for (auto& job : queue_) job();
}

std::shared_future<SDL_Surface*> Rasteriser::submit(std::string file, int w, int h) {
    std::packaged_task<SDL_Surface*()> job(
        [file = std::move(file), w, h] { return rasterise_file(file, w, h); });
    // The future has to be taken before the job is moved into the queue, as the moved-from task
    // has no result to give.
    std::shared_future<SDL_Surface*> result = job.get_future().share();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void Rasteriser::work() {
    for (;;) {
        std::packaged_task<SDL_Surface*()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over remaining jobs; the destructor runs those itself after joining.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs outside the lock, so other workers can fetch jobs and submit() can queue more while
        // this picture is read.
        job();
    }
}

// ---- PictureCache ------------------------------------------------------------------------

PictureCache::PictureCache(SDL_Renderer* renderer, const AssetDir& assets,
                           std::span<const PictureInfo> table, std::size_t budget_bytes)
    : renderer_(renderer), assets_(assets), budget_(budget_bytes) {
    for (const PictureInfo& p : table) table_.emplace(std::string(p.name), p);
}

PictureCache::~PictureCache() {
    // Comes while rasteriser_ is still alive, since waiting for a queued job needs a worker to run
    // it.
    drain_pending();
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

int PictureCache::frames(std::string_view name) const {
    auto it = table_.find(name);
    return it == table_.end() ? 1 : std::max(1, it->second.frames);
}

// A table entry counts only when both its sides are positive; otherwise the art decides, and its
// answer is remembered.
Size PictureCache::size(std::string_view name) {
    if (auto it = table_.find(name); it != table_.end() && it->second.w > 0 && it->second.h > 0)
        return {it->second.w, it->second.h};
    if (auto it = art_sizes_.find(name); it != art_sizes_.end()) return it->second;

    // Sized by its art: an SVG says so on its root element; a PNG has to be read.
    const std::string file = assets_.picture_file(name, 0, frames(name));
    Size s{};
    if (ends_with(file, ".svg")) {
        if (const auto text = read_file(file)) s = svg_declared_size(*text).value_or(Size{});
    } else if (SDL_Surface* png = IMG_Load(file.c_str())) {
        s = {png->w, png->h};
        SDL_FreeSurface(png);
    }
    // Only a usable size is remembered, so a picture that could not be read is looked at again on
    // the next call.
    if (s.w > 0 && s.h > 0) art_sizes_.emplace(std::string(name), s);
    return s;
}

// Resolves a request to its file, pixel size and cache key. A 100 x 40 picture, frame 0, at scale
// 1.5 gets the key "name#0@150x60", so scales that round to the same pixels share a texture. With
// no known size it stays 0 x 0, which asks for the file's own size at any scale.
PictureCache::Wanted PictureCache::wanted(std::string_view name, int frame, float scale) {
    const int n = frames(name);
    frame = std::clamp(frame, 0, n - 1);
    Wanted w;
    w.name = name;
    w.scale = scale;
    // Where a picture's file is does not change while the app runs: look it up once.
    std::string at = std::string(name) + '#' + std::to_string(frame);
    auto file = files_.find(at);
    if (file == files_.end())
        file = files_.emplace(std::move(at), assets_.picture_file(name, frame, n)).first;
    w.file = file->second;
    const Size layout = size(name);
    if (layout.w > 0 && layout.h > 0) {
        w.w = device_pixels(layout.w, scale);
        w.h = device_pixels(layout.h, scale);
    }
    w.key = std::string(name) + '#' + std::to_string(frame) + '@' + std::to_string(w.w) + 'x' +
            std::to_string(w.h);
    return w;
}

// Takes ownership of the surface and frees it on every path, so callers must not touch it
// afterwards. Callers also make sure the key is not in entries_ yet, since overwriting an entry
// would leak its texture and count its bytes twice.
SDL_Texture* PictureCache::adopt(const Wanted& w, SDL_Surface* surface) {
    ++loads_;
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    // Counted as four bytes a pixel whatever the surface's format: 640 x 100 is 256000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
    const bool solid = opaque(surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    entries_[w.key] = Entry{w.name, t, bytes, screen_, w.scale};
    bytes_ += bytes;
    return t;
}

SDL_Texture* PictureCache::texture(std::string_view name, int frame, float scale) {
    const Wanted w = wanted(name, frame, scale);
    if (auto it = entries_.find(w.key); it != entries_.end()) {
        // Marks the texture as used on this screen, which puts it last in line for eviction.
        it->second.screen = screen_;
        return it->second.texture;
    }
    if (auto it = pending_.find(w.key); it != pending_.end()) {
        // Waits if the worker is not done yet, which is no slower than starting the same file
        // again here.
        SDL_Surface* s = it->second.surface.get();
        pending_.erase(it);
        return adopt(w, s);
    }
    return adopt(w, rasterise_file(w.file, w.w, w.h));
}

void PictureCache::prefetch(std::string_view name, float scale) {
    for (int f = 0; f < frames(name); ++f) {
        Wanted w = wanted(name, f, scale);
        if (entries_.count(w.key) || pending_.count(w.key)) continue;
        if (!rasteriser_) {
            // One thread stays with the frame loop; the rest may read pictures.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            // With 8 cores this starts 4 workers, with 2 cores 1; an unknown core count is
            // reported as 0 and treated as 2.
            rasteriser_ = std::make_unique<Rasteriser>(std::min(4u, cores - 1));
        }
        auto job = rasteriser_->submit(w.file, w.w, w.h);
        // Copied first, because w is moved within the same call and the order in which arguments
        // are evaluated is not fixed.
        std::string key = w.key;
        pending_.emplace(std::move(key), Pending{std::move(w), std::move(job)});
    }
}

void PictureCache::collect_finished() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A zero wait only asks whether the job is done, so the frame loop is never held up here.
        if (it->second.surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        adopt(it->second.wanted, it->second.surface.get());
        it = pending_.erase(it);
    }
}

void PictureCache::keep(std::string_view name) { kept_.emplace(name); }

void PictureCache::next_screen(float scale) {
    ++screen_;
    auto kept = [&](const Entry& e) { return e.scale == scale && kept_.count(e.name) > 0; };
    std::size_t kept_bytes = 0;
    for (auto& [key, e] : entries_)
        if (kept(e)) kept_bytes += e.bytes;
    // Kept pictures do not count against the budget. With a budget of 100, 60 kept and others of
    // 80 (older) and 50, 130 is over, so the 80 goes and 50 remains. The subtraction cannot wrap,
    // as kept_bytes is a part of bytes_.
    while (bytes_ - kept_bytes > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (!kept(it->second) && (oldest == entries_.end() || it->second.screen < oldest->second.screen))
                oldest = it;
        if (oldest == entries_.end()) break;
        SDL_DestroyTexture(oldest->second.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

void PictureCache::drain_pending() {
    // Each unclaimed surface is still owned by its pending entry; get() waits for unfinished jobs
    // so none of them leaks.
    for (auto& [key, p] : pending_) SDL_FreeSurface(p.surface.get());
    pending_.clear();
}

// Pending surfaces are left alone: they live in ordinary memory and can still become textures.
void PictureCache::drop_textures() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

}  // namespace lagu::sdl
