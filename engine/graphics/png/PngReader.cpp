#include "engine/graphics/png/PngReader.h"

#include <png.h>

namespace engine {
namespace {

// Few enough to stay in the processor's cache while they are converted and shrunk.
constexpr int kBandRows = 16;
constexpr png_uint_32 kOpaque = 0xFF;

/// libpng leaves a failed call by a long jump, so the functions that it jumps to own nothing.
[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void takeBytes(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (unread.size() < count) png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

}  // namespace

PngReader::PngReader(std::string_view bytes)
    : unread_(bytes),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning)),
      info_(png_create_info_struct(png_)) {
    if (!info_ || !readHeader()) return;
    left_ = {static_cast<int>(png_get_image_width(png_, info_)), static_cast<int>(png_get_image_height(png_, info_))};
}

PngReader::~PngReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

bool PngReader::readHeader() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &unread_, takeBytes);
    png_read_info(png_, info_);
    // Whatever the file holds comes out as four bytes a pixel.
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    return true;
}

std::optional<Bitmap> PngReader::readBand() {
    // No row of an interlaced file is complete before the last pass.
    const PixelSize band{left_.width, passes_ > 1 ? left_.height : std::min(left_.height, kBandRows)};
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(band.width) * band.height);
    if (band.empty() || !readRows(rgba.data(), band)) return std::nullopt;
    left_.height -= band.height;
    return Bitmap::fromRgba(rgba.data(), band);
}

bool PngReader::readRows(std::uint32_t* rgba, PixelSize band) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int pass = 0; pass < passes_; ++pass) {
        for (std::ptrdiff_t y = 0; y < band.height; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(rgba + y * band.width), nullptr);
        }
    }
    return true;
}

}  // namespace engine
