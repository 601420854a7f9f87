/*
 * Holds a picture as a file, decoded at each render, or as finished pixels, and delivers it in the
 * size asked for.
 */
#include "engine/graphics/Picture.h"

#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/storage/Files.h"

namespace engine {

Picture::Picture(std::string name, Size size, std::filesystem::path file)
    : name_(std::move(name)), size_(size), file_(std::move(file)) {}

Picture::Picture(std::string name, Size size, Bitmap pixels)
    : name_(std::move(name)), size_(size), pixels_(std::move(pixels)) {}

std::uint64_t Picture::nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

Bitmap Picture::render(PixelSize size) const {
    if (file_.empty()) return pixels_.resized(size);
    // A missing file counts as empty bytes and ends like a damaged one, with a log entry and a
    // transparent bitmap.
    if (auto decoded = decodeImage(readFile(file_).value_or(""), size)) {
        return decoded->size() == size ? std::move(*decoded) : decoded->resized(size);
    }
    log("cannot decode the picture {}", name_);
    return Bitmap(size);
}

}  // namespace engine
