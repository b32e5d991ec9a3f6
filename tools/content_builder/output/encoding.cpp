/*
 * Turns audio and SVG drawings into the bytes of finished files, and hashes bytes for the version
 * tables. Both audio formats go through one routine, which lets libsndfile write into a string by
 * way of callbacks. Pictures are drawn from the SVG, lose their corners through the opacity and
 * are saved into a buffer of fixed size. The two paths share one mutex: an audio encoding needs it
 * while it starts, a picture for the whole call.
 */
#include "output/encoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include <SDL_image.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sndfile.h>

namespace hm::builder {
namespace {

/// Neither the MP3 encoder's set-up nor the picture library's is safe to enter from two threads.
std::mutex libraries;

/// A file in memory for libsndfile to write to.
struct MemoryFile {
    std::string bytes;
    // The byte offset where the next write lands. It may not lie past the end of `bytes`, since
    // replace() throws there.
    sf_count_t position = 0;

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    // libsndfile hands its user pointer back to each of these calls, so that pointer must be a
    // MemoryFile. Reading yields nothing because the file is opened for writing.
    static SF_VIRTUAL_IO Calls() {
        return {
            .get_filelen = [](void* file) -> sf_count_t { return std::ssize(Of(file).bytes); },
            .seek =
                [](sf_count_t offset, int from, void* file) {
                    // The offset is made absolute first: with 1000 bytes held, an offset of -100
                    // from SEEK_END becomes 900.
                    if (from == SEEK_CUR) offset += Of(file).position;
                    if (from == SEEK_END) offset += std::ssize(Of(file).bytes);
                    return Of(file).position = offset;
                },
            .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
            .write =
                [](const void* data, sf_count_t count, void* file) {
                    // Overwrites what lies at the position and appends the rest, as replace() cuts
                    // its length at the end of the string. An encoder can thus seek back and
                    // rewrite its header without shortening the file.
                    Of(file).bytes.replace(Of(file).position, count, static_cast<const char*>(data), count);
                    Of(file).position += count;
                    return count;
                },
            .tell = [](void* file) { return Of(file).position; },
        };
    }
};

// `memory` and `calls` are declared before the file handle so that they outlive it, because
// closing the file still calls into them. Empty audio throws at `at(0)`.
std::string Encode(const Audio& audio, int format) {
    MemoryFile memory;
    SF_VIRTUAL_IO calls = MemoryFile::Calls();
    SF_INFO info{.samplerate = sampleRateHz, .channels = 2, .format = format};

    std::unique_lock lock(libraries);
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&calls, SFM_WRITE, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(std::string("cannot encode audio: ") + sf_strerror(nullptr));
    // The encoder is set up by the first frame it is given.
    sf_count_t written = sf_writef_float(file.get(), &audio.at(0).x, 1);
    lock.unlock();

    // With 10000 frames the writes are 1, 4096, 4096 and 1807 long.
    constexpr sf_count_t chunkFrames = 4096;
    while (written < std::ssize(audio)) {
        const sf_count_t count = std::min(chunkFrames, std::ssize(audio) - written);
        if (sf_writef_float(file.get(), &audio[written].x, count) != count) {
            throw std::runtime_error(std::string("cannot encode audio: ") + sf_strerror(file.get()));
        }
        written += count;
    }
    // Closing flushes the encoder and completes the header, so it must come before the bytes are
    // moved out.
    file.reset();
    return std::move(memory.bytes);
}

/// The picture is square, and has four bytes to a pixel with the opacity last.
void RoundCorners(SDL_Surface& picture, float radius) {
    const float half = picture.w / 2.0f;
    // How far a pixel's centre reaches into the corner zone along one axis, or 0 between the
    // zones. For a width of 100 and a radius of 20, pixel 0 gives 49.5 - 30 = 19.5 and pixel 50
    // gives 0.
    const auto intoCorner = [&](int pixel) { return std::max(std::abs(pixel + 0.5f - half) - (half - radius), 0.0f); };
    for (int y = 0; y < picture.h; ++y) {
        auto* const row = static_cast<Uint8*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x) {
            // The half pixel blends the edge over one pixel's width. In the same example pixel (0,
            // 0) lies 27.6 from the arc's centre and becomes clear, while (0, 50) lies 19.5 from
            // it and stays as it was.
            const float covered = std::clamp(radius + 0.5f - std::hypot(intoCorner(x), intoCorner(y)), 0.0f, 1.0f);
            row[4 * x + 3] = static_cast<Uint8>(row[4 * x + 3] * covered);
        }
    }
}

}  // namespace

std::string EncodeMp3(const Audio& audio) {
    return Encode(audio, int{SF_FORMAT_MPEG} | SF_FORMAT_MPEG_LAYER_III);
}

std::string EncodeWav(const Audio& audio) {
    return Encode(audio, int{SF_FORMAT_WAV} | SF_FORMAT_PCM_16);
}

std::string EncodePng(const Source& svg, int sizePixels, float cornerPixels) {
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    const std::scoped_lock lock(libraries);

    const Stream in(SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        in ? IMG_LoadSizedSVG_RW(in.get(), sizePixels, sizePixels) : nullptr, SDL_FreeSurface);
    // A stream that could not be opened, a drawing that could not be loaded and one with unequal
    // sides all end here. RoundCorners takes its measure from the width alone and needs equal
    // sides.
    if (!picture || picture->w != picture->h) throw SourceError({svg.file}, "this is not a square SVG drawing");
    RoundCorners(*picture, cornerPixels);

    // The memory stream cannot grow, so the room is set aside beforehand: 512 pixels a side get
    // 1310720 bytes, of which the pixels themselves fill 1048576.
    std::string png(sizePixels * sizePixels * 5, '\0');  // More than the picture takes uncompressed.
    const Stream out(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 leaves the stream open, so that its position can still be asked for as the length of
    // the file.
    if (IMG_SavePNG_RW(picture.get(), out.get(), 0) != 0) throw SourceError({svg.file}, IMG_GetError());
    png.resize(SDL_RWtell(out.get()));
    return png;
}

// The 20 digest bytes become 28 characters. EVP_EncodeBlock also writes a closing zero, which the
// 40-byte buffer has room for and the returned length leaves out.
std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> text{};
    const int length = EVP_EncodeBlock(text.data(), digest.data(), digest.size());
    return {text.begin(), text.begin() + length};
}

}  // namespace hm::builder
