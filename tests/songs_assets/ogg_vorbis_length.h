// The playing time of an Ogg Vorbis file, read from its pages: the granule position of the
// last page (samples per channel) over the sample rate of the Vorbis identification header.
// Every page is walked and its checksum verified, so a truncated or damaged file is caught.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lagu::assets {

/// What reading an Ogg Vorbis file found.
struct OggVorbisLength {
    double seconds = 0;             ///< playing time; 0 when `error` is set
    std::uint32_t sample_rate = 0;  ///< samples per second and channel
    int channels = 0;               ///< audio channels
    std::uint64_t samples = 0;      ///< granule position of the last page
    std::string error;              ///< empty when the file read cleanly, else what is wrong
};

namespace detail {

/// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, initial value 0.
inline std::uint32_t ogg_crc(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (unsigned char c : bytes) crc = (crc << 8) ^ table[((crc >> 24) ^ c) & 0xFF];
    return crc;
}

inline std::uint64_t read_le(std::string_view s, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace detail

/// Reads the playing time of the Ogg Vorbis file whose bytes are `file`.
inline OggVorbisLength ogg_vorbis_length(std::string_view file) {
    constexpr std::size_t kHeader = 27;        // bytes of a page header before its lacing values
    constexpr std::uint8_t kFirstPage = 0x02;  // header type flags
    constexpr std::uint8_t kLastPage = 0x04;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    OggVorbisLength r;
    const auto fail_whole = [](const std::string& what) {
        OggVorbisLength bad;
        bad.error = what;
        return bad;
    };
    const auto fail = [&](std::size_t at, const std::string& what) {
        return fail_whole(what + " (page at byte " + std::to_string(at) + ")");
    };

    std::uint32_t serial = 0;
    std::uint8_t last_flags = 0;
    std::uint64_t last_granule = kNoGranule;
    std::size_t pages = 0;
    for (std::size_t at = 0; at < file.size(); ++pages) {
        if (file.size() - at < kHeader) return fail(at, "truncated page header");
        if (file.substr(at, 4) != "OggS")
            return fail(at, "no Ogg page (capture pattern OggS missing)");
        if (file[at + 4] != 0) return fail(at, "unknown Ogg version");
        const auto flags = static_cast<std::uint8_t>(file[at + 5]);
        const std::uint64_t granule = detail::read_le(file, at + 6, 8);
        const auto page_serial = static_cast<std::uint32_t>(detail::read_le(file, at + 14, 4));
        const auto sequence = static_cast<std::uint32_t>(detail::read_le(file, at + 18, 4));
        const auto stored_crc = static_cast<std::uint32_t>(detail::read_le(file, at + 22, 4));
        const std::size_t segments = static_cast<unsigned char>(file[at + 26]);
        if (file.size() - at < kHeader + segments) return fail(at, "truncated lacing values");
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(file[at + kHeader + i]);
        const std::size_t size = kHeader + segments + body;
        if (file.size() - at < size) return fail(at, "truncated page (the file ends inside it)");

        std::string page(file.substr(at, size));
        page.replace(22, 4, 4, '\0');
        if (detail::ogg_crc(page) != stored_crc) return fail(at, "page checksum mismatch");

        const std::string_view payload = file.substr(at + kHeader + segments, body);
        if (pages == 0) {
            if (!(flags & kFirstPage)) return fail(at, "first page does not begin a stream");
            // Identification header: type 1, "vorbis", version, channels, sample rate.
            if (payload.size() < 16 || payload[0] != 1 || payload.substr(1, 6) != "vorbis")
                return fail(at, "not a Vorbis stream (no identification header)");
            if (detail::read_le(payload, 7, 4) != 0) return fail(at, "unknown Vorbis version");
            r.channels = static_cast<unsigned char>(payload[11]);
            r.sample_rate = static_cast<std::uint32_t>(detail::read_le(payload, 12, 4));
            if (r.channels == 0 || r.sample_rate == 0)
                return fail(at, "identification header gives no channels or no sample rate");
            serial = page_serial;
        } else if (page_serial != serial || (flags & kFirstPage)) {
            return fail(at, "a second logical stream (only one Vorbis stream is expected)");
        }
        if (sequence != pages)
            return fail(at, "a page is missing (page sequence number " + std::to_string(sequence) +
                                ", expected " + std::to_string(pages) + ")");
        last_flags = flags;
        last_granule = granule;
        at += size;
    }
    if (pages == 0) return fail_whole("empty file");
    if (!(last_flags & kLastPage)) return fail_whole("the last page does not end the stream");
    if (last_granule == kNoGranule) return fail_whole("the last page gives no granule position");
    r.samples = last_granule;
    r.seconds = static_cast<double>(last_granule) / r.sample_rate;
    return r;
}

}  // namespace lagu::assets
