/*
 * Measures, decodes and saves PNG and JPEG pictures. The first bytes choose the format, and
 * measureImage() takes the size from the header, refusing sides above 4096. decodeImage() goes on
 * only after that check: JPEGs pass through SDL_image, while PNGs are stripped of needless chunks
 * and read in bands by PngReader. Both savers share save(), which encodes into memory before it
 * writes the file.
 */
#include "engine/graphics/ImageFile.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <SDL_image.h>

#include "engine/core/Handle.h"
#include "engine/graphics/png/PngReader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Stream = Handle<SDL_RWops, SDL_FreeRW>;

// A few bytes of header can otherwise ask for gigabytes.
constexpr std::uint32_t kLongestSide = 4096;
// Each scan of a JPEG is a pass over the whole picture, and takes only a few bytes. Encoders write a dozen.
constexpr int kMostScans = 64;
constexpr int kJpegQuality = 92;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Bytes beyond the end are left out, so a short input yields a smaller number or 0 instead of an
// exception. The bytes 01 2C give 1 * 256 + 44 = 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        // The cast keeps bytes from 0x80 up from being extended with sign bits, which would
        // overwrite the higher ones.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<PixelSize> sane(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker's, so a length of 16 moves on by 18. The nine bytes asked for reach to the end of
    // a frame's width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF'; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // A frame header holds the height ahead of the width.
        if (startsFrame) return sane(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // Markers without a length would put this walk out of step with the decoder's.
        if (marker < 0xC0 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xDA)) break;
    }
    return std::nullopt;
}

std::optional<PixelSize> measurePng(std::string_view bytes) {
    // The decoder would pass over any other chunk in this place, and take its size from a later one.
    const bool startsWithHeader = bytes.find("IHDR") == 12;
    // Eight bytes of signature and four of chunk length put the type at 12, the width at 16 and
    // the height at 20.
    return startsWithHeader ? sane(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)) : std::nullopt;
}

int countScans(std::string_view jpeg) {
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    int scans = 0;
    // Counts the byte pair wherever it occurs, even inside other segments, so the result may
    // exceed the true number of scans but not fall below it.
    for (auto at = jpeg.find(kStartOfScan); at != jpeg.npos; at = jpeg.find(kStartOfScan, at + 1)) ++scans;
    return scans;
}

/// The PNG without its texts and profiles, which the decoder would inflate a thousandfold and keep.
std::string withPixelsOnly(std::string_view png) {
    constexpr std::size_t kLengthTypeAndChecksum = 12;
    constexpr std::array<std::string_view, 5> kNeeded{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    std::string kept(kPngSignature);
    png.remove_prefix(kPngSignature.size());
    while (png.size() >= kLengthTypeAndChecksum) {
        // The length field leaves out the chunk's other 12 bytes. substr() clamps a length that
        // runs past the end, and as a chunk has at least 12 bytes, the loop moves on each time.
        const std::string_view chunk = png.substr(0, kLengthTypeAndChecksum + bigEndian(png, 0, 4));
        if (std::ranges::count(kNeeded, chunk.substr(4, 4)) > 0) kept += chunk;
        png.remove_prefix(chunk.size());
    }
    return kept;
}

void startCodecs() {
    static std::once_flag once;
    // Threads that arrive during the first call wait until it is done.
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    if (countScans(bytes) > kMostScans) return std::nullopt;
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(IMG_LoadJPG_RW(stream.get()));
    // The converted copy is made before reset() frees the decoded surface. On a little-endian
    // machine this format lies in memory as red, green, blue, alpha.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!surface) return std::nullopt;
    return Bitmap::fromRgba(surface->pixels, {surface->w, surface->h});
}

// Rounds up, so that an odd last row or column is kept: 5 by 3 becomes 3 by 2.
PixelSize halved(PixelSize size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

std::optional<Bitmap> decodePng(std::string_view bytes, PixelSize size, bool halve) {
    PngReader reader(bytes);
    Bitmap bitmap(halve ? halved(size) : size);
    for (int y = 0; y < bitmap.size().height;) {
        std::optional<Bitmap> band = reader.readBand();
        if (!band) return std::nullopt;
        // Bands of even height halve without a remainder, so the parts add up to the halved whole:
        // 16 + 16 + 5 rows become 8 + 8 + 3 = 19, as 37 does.
        if (halve) band = band->resized(halved(band->size()));
        bitmap.draw(*band, 0, y, bitmap.area());
        y += band->size().height;
    }
    return bitmap;
}

template <class Encode>
bool save(const Bitmap& bitmap, const std::filesystem::path& file, Encode encode) {
    startCodecs();
    const auto [width, height] = bitmap.size();
    // The surface borrows the bitmap's pixels, which are only read here despite the cast. Its
    // format ignores alpha, so the saved picture is opaque.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_XRGB8888));
    const Surface opaque(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    // Encoded in memory, because the encoders do not notice a failed write.
    constexpr std::size_t kRoomForHeaders = 4096;
    std::string bytes(bitmap.byteCount() + kRoomForHeaders, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!opaque || !stream || encode(opaque.get(), stream.get()) != 0) return false;
    // The stream's position is the end of the encoded data; the rest of the buffer is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return writeFile(file, bytes);
}

}  // namespace

std::optional<PixelSize> measureImage(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return measurePng(bytes);
    return bytes.starts_with("\xFF\xD8") ? measureJpeg(bytes) : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view bytes, std::optional<PixelSize> enough) {
    const auto size = measureImage(bytes);
    if (!size) return std::nullopt;
    if (!bytes.starts_with(kPngSignature)) return decodeJpeg(bytes);
    // Halving must leave both sides large enough: a picture of 1000 by 600 is halved for 500 by
    // 300, but not for 501 by 300. JPEGs come out whole whatever `enough` says.
    const bool halve = enough && 2 * enough->width <= size->width && 2 * enough->height <= size->height;
    return decodePng(withPixelsOnly(bytes), *size, halve);
}

bool saveJpeg(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The 0 leaves the stream open, since save() still asks for its position and frees it.
    return save(bitmap, file, [](auto* surface, auto* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    return save(bitmap, file, [](auto* surface, auto* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

}  // namespace engine
